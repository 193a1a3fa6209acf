#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The settings file's code page. Every byte decodes to a character; a character the code
// page cannot hold is written as "?".
QString DecodeWindows1251(const QByteArray& bytes);
QByteArray EncodeWindows1251(QStringView text);
