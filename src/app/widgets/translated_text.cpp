#include "widgets/translated_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Where an item keeps the source of its text.
constexpr char kContextProperty[] = "vusko2TextContext";
constexpr char kSourceProperty[] = "vusko2TextSource";

void Translate(QAction& action) {
  const QByteArray context = action.property(kContextProperty).toByteArray();
  const QByteArray source = action.property(kSourceProperty).toByteArray();
  action.setText(QCoreApplication::translate(context.constData(), source.constData()));
}

}  // namespace

void SetTranslatedText(QAction* action, const char* context, const char* source) {
  action->setProperty(kContextProperty, QByteArray(context));
  action->setProperty(kSourceProperty, QByteArray(source));
  Translate(*action);
}

void SetTranslatedTitle(QMenu* menu, const char* context, const char* source) {
  // A submenu's title is the text of its action in the menu that holds it.
  SetTranslatedText(menu->menuAction(), context, source);
}

void RetranslateTexts(const QObject& root) {
  for (QAction* action : root.findChildren<QAction*>()) {
    if (action->property(kSourceProperty).isValid()) Translate(*action);
  }
}
