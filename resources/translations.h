#pragma once

class QCoreApplication;

// Loads Qt's own Russian texts (the buttons of message boxes and the like) into `app`.
void InstallQtTranslations(QCoreApplication& app);
