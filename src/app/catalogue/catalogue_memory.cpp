#include "catalogue/catalogue_memory.h"

#include <QSettings>
#include <array>

namespace {

constexpr std::array<const char*, 3> kKeys{"catalogue/core", "catalogue/material",
                                           "catalogue/wire"};

template <typename Use>
auto WithUserSettings(Use use) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vusko2"),
                     QStringLiteral("vusko2"));
  return use(settings);
}

QString Key(CatalogueChoice choice) {
  return QLatin1String(kKeys[static_cast<std::size_t>(choice)]);
}

}  // namespace

QString RememberedChoice(CatalogueChoice choice) {
  return WithUserSettings(
      [choice](QSettings& settings) { return settings.value(Key(choice)).toString(); });
}

void RememberChoice(CatalogueChoice choice, const QString& name) {
  WithUserSettings([choice, &name](QSettings& settings) { settings.setValue(Key(choice), name); });
}
