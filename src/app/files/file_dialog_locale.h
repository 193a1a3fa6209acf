#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

class QFileDialog;

// The file list's sizes and dates as the interface's language writes them. Qt's own list
// writes them in the operating system's regional format, so a Russian interface on an
// English system would list "2.0 KiB" and "12/18/26" beside Russian headings.
class InterfaceLocaleFileList : public QIdentityProxyModel {
 public:
  InterfaceLocaleFileList(const QLocale& locale, QObject* parent);
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QLocale locale_;
};

// The locale of the installed interface language: the system's own where it speaks that
// language (its country's date order), the language's default otherwise.
QLocale InterfaceLocale();

// Gives a file dialog of this program the interface's sizes and dates.
void UseInterfaceLocale(QFileDialog& dialog);
