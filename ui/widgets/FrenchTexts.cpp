#include "ui/widgets/FrenchTexts.h"

#include "ui/widgets/Utf8Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <cstring>

namespace norvex {
namespace {

struct FrenchText {
    const char* context;
    const char* source;
    const char* french;
};

// Texts of Qt's file and print dialogs that Qt's French catalogue does not translate.
constexpr std::array MissingTexts{
    FrenchText{"QAbstractFileIconProvider", "Folder", "Dossier"},
    FrenchText{"QAbstractFileIconProvider", "File Folder", "Dossier de fichiers"},
    FrenchText{"QAbstractFileIconProvider", "Drive", "Lecteur"},
    FrenchText{"QAbstractFileIconProvider", "File", "Fichier"},
    FrenchText{"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    FrenchText{"QAbstractFileIconProvider", "Unknown", "Inconnu"},
    FrenchText{"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    FrenchText{"QPrintPropertiesWidget", "Advanced", "Avancé"},
    FrenchText{"QPPDOptionsModel", "Name", "Nom"},
    FrenchText{"QPPDOptionsModel", "Value", "Valeur"},
    // The print dialog's two-sided printing, on its options tab.
    FrenchText{"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    FrenchText{"QPrintSettingsOutput", "Off", "Désactivée"},
    FrenchText{"QPrintSettingsOutput", "Long side binding", "Reliure bord long"},
    FrenchText{"QPrintSettingsOutput", "Short side binding", "Reliure bord court"},
};

// The program's own catalogue, looked up before Qt's: it answers only for its texts.
class MissingFrenchTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        for (const FrenchText& text : MissingTexts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
                return FromUtf8(text.french);
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void SpeakFrench(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new MissingFrenchTexts(&app));
}

} // namespace norvex
