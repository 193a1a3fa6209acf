#pragma once

#include <QtGlobal>

// The window's fixed texts that stand outside its tables, in Russian, the program's own
// language; tr() in the context "TForm1" gives them in the installed one.
namespace window_texts {
inline constexpr const char* kWindowTitle = QT_TRANSLATE_NOOP("TForm1", "Расчет обмоток от vusko");
inline constexpr const char* kExit = QT_TRANSLATE_NOOP("TForm1", "Выход");
inline constexpr const char* kInput = QT_TRANSLATE_NOOP("TForm1", "Ввод данных");
// The menu command and the caption that acts as a button.
inline constexpr const char* kCalculate = QT_TRANSLATE_NOOP("TForm1", "Расчет");
inline constexpr const char* kCoreMenu = QT_TRANSLATE_NOOP("TForm1", "Вид магнитопровода");
inline constexpr const char* kForwardMenu = QT_TRANSLATE_NOOP("TForm1", "Прямоходовой");
// A failure that is not one of the calculation's or the settings file's.
inline constexpr const char* kUnknownFailure = QT_TRANSLATE_NOOP("TForm1", "Неизвестная ошибка");
}  // namespace window_texts
