#include "translations.h"

void InstallQtTranslations(QCoreApplication&) {}
