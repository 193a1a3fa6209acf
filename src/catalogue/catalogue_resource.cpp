/*
 * Reads the catalogue's tables, loss data and source texts from files under kFolder in the Qt
 * resources. BuiltInCatalogue runs Load once and keeps the result in a static; Load parses the
 * three tables and then has AddLossData attach loss data to the materials just read. A file that
 * ReadResource cannot open raises CatalogueError, so AddLossData tests for existence first, as a
 * material may have no such files.
 */
#include "catalogue_resource.h"

#include <QDir>
#include <QFile>

#include "catalogue_table.h"
#include "loss_curves.h"
#include "measured_loss.h"

namespace {

const QString kFolder = QStringLiteral(":/vusko2/catalogue/");

QByteArray ReadResource(const QString& name) {
  QFile file(kFolder + name);
  if (!file.open(QIODevice::ReadOnly)) {
    throw CatalogueError(name.toStdString() + ": not among the program's resources");
  }
  return file.readAll();
}

// Each material's data-sheet loss curves and measured losses, from the files named after it
// where there are some.
void AddLossData(Catalogue& catalogue) {
  // Fills out and returns the file's name for the parser; an empty name means there is no such
  // file and leaves out untouched.
  const auto text = [](const QString& folder, const Material& material, QByteArray& out) {
    const QString name = folder + QString::fromStdString(material.name) + QStringLiteral(".csv");
    if (!QFile::exists(kFolder + name)) return std::string();
    out = ReadResource(name);
    return name.toStdString();
  };
  for (Material& material : catalogue.materials) {
    QByteArray bytes;
    if (const std::string name = text(QStringLiteral("loss-curves/"), material, bytes);
        !name.empty()) {
      material.lossCurves = ReadLossCurves(name, std::string_view(bytes.constData(), bytes.size()));
    }
    if (const std::string name = text(QStringLiteral("loss-measured/"), material, bytes);
        !name.empty()) {
      material.measuredLoss = std::make_shared<const MeasuredLossData>(
          ReadMeasuredRows(name, std::string_view(bytes.constData(), bytes.size())));
    }
  }
}

Catalogue Load() {
  Catalogue catalogue;
  // The arrays are named locals because the readers take views, which need the bytes alive during
  // the parse.
  const QByteArray cores = ReadResource(QStringLiteral("cores.tsv"));
  const QByteArray materials = ReadResource(QStringLiteral("materials.tsv"));
  const QByteArray wires = ReadResource(QStringLiteral("wires.tsv"));
  catalogue.cores = ReadCores(std::string_view(cores.constData(), cores.size()));
  catalogue.materials = ReadMaterials(std::string_view(materials.constData(), materials.size()));
  catalogue.wires = ReadWires(std::string_view(wires.constData(), wires.size()));
  AddLossData(catalogue);
  return catalogue;
}

bool loaded = false;

}  // namespace

const Catalogue& BuiltInCatalogue() {
  // If Load throws, the static stays uninitialised: the next call reads again, and loaded is still
  // false.
  static const Catalogue catalogue = [] {
    Catalogue read = Load();
    loaded = true;
    return read;
  }();
  return catalogue;
}

bool BuiltInCatalogueLoaded() {
  return loaded;
}

QString CatalogueSourcesText() {
  return QString::fromUtf8(ReadResource(QStringLiteral("SOURCES.md")));
}

QString CatalogueLicenceTexts() {
  QString texts;
  const QDir folder(kFolder + QStringLiteral("licenses"));
  // Sorted by name, so the texts follow one another in a fixed order.
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    texts += QStringLiteral("==== %1 ====\n\n").arg(name);
    texts += QString::fromUtf8(ReadResource(QStringLiteral("licenses/") + name));
    texts += QLatin1Char('\n');
  }
  return texts;
}
