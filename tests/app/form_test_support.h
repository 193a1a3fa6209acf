#pragma once

// Shared by the window tests: a temporary working directory (the settings file lives in
// the current directory), a settings file writer, child lookup by name, and a watcher
// that finds and closes the error message boxes the window opens.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "widgets/clickable_label.h"
#include "widgets/picture_button.h"
#include "window/tform1.h"

// Makes a fresh temporary directory the current one for its lifetime.
class TemporaryWorkDir {
 public:
  TemporaryWorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~TemporaryWorkDir() { QDir::setCurrent(previous_); }
  TemporaryWorkDir(const TemporaryWorkDir&) = delete;
  TemporaryWorkDir& operator=(const TemporaryWorkDir&) = delete;

  QString path() const { return dir_.path(); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

// A locale made the default for the lifetime of the object.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

inline constexpr char kSettingsFile[] = "vusko2.pelnora";

// The 16 lines of a settings file, CR LF after each; ASCII texts only.
inline QByteArray SettingsBytes(const QStringList& fields, const QString& coreLine,
                                const QString& modeLine) {
  QByteArray bytes;
  for (int i = 0; i < 14; ++i)
    bytes += (i < fields.size() ? fields[i] : QString()).toLatin1() + "\r\n";
  bytes += coreLine.toLatin1() + "\r\n" + modeLine.toLatin1() + "\r\n";
  return bytes;
}

inline void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

template <typename T>
T* Child(const QObject& form, const char* name) {
  return form.findChild<T*>(QString::fromLatin1(name));
}

// Whether a control is set to be shown (its window need not be on the screen).
inline bool Shown(const QWidget* widget) {
  return widget && !widget->isHidden();
}

// Watches for modal message boxes while it lives: records the title and the text of each
// one, runs `whileOpen` (if any) with the box still open, then closes it.
class MessageBoxWatcher {
 public:
  explicit MessageBoxWatcher(std::function<void()> whileOpen = {})
      : whileOpen_(std::move(whileOpen)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  const QStringList& titles() const { return titles_; }
  const QStringList& texts() const { return texts_; }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || busy_) return;
    busy_ = true;
    titles_ << box->windowTitle();
    texts_ << box->text();
    if (whileOpen_) whileOpen_();
    box->done(QMessageBox::Ok);
    busy_ = false;
  }

  std::function<void()> whileOpen_;
  QTimer timer_;
  QStringList titles_;
  QStringList texts_;
  bool busy_ = false;
};

// Lines of the report list.
QStringList ReportLines(const TForm1& form);
