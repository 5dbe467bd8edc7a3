#include "ui/help/HelpText.h"

#include "ui/widgets/Utf8Text.h"

#include "engine/FixedText.h"
#include "engine/Selections.h"
#include "engine/SpectralOrdinate.h"
#include "engine/Tables.h"

#include <QStringList>

#include <cmath>
#include <string_view>

namespace norvex {
namespace {

QString HtmlText(std::string_view text)
{
    return FromUtf8(text).toHtmlEscaped();
}

QString Number(double value, int decimals)
{
    return QString::fromStdString(FixedText(value, 3, decimals));
}

// Blanks kept as they are: some list texts hold two in a row.
QString Cell(const QString& text, const char* tag = "td")
{
    return QStringLiteral("<%1 style=\"white-space: pre-wrap\">%2</%1>").arg(QLatin1String(tag), text);
}

QString AccelerationTableHtml()
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
        + Cell(QStringLiteral("Groupe d'usage \\ Zone"), "th");
    for (std::string_view zone : ZoneItems)
        html += Cell(HtmlText(zone), "th");
    html += QStringLiteral("</tr>");
    for (int group = 0; group < GroupCount; ++group) {
        html += QStringLiteral("<tr>") + Cell(HtmlText(GroupItems[group]), "th");
        for (int zone = 0; zone < ZoneCount; ++zone)
            html += Cell(Number(AccelerationTable[group * ZoneCount + zone], 2));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString SiteTableHtml()
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
        + Cell(QStringLiteral("Site"), "th") + Cell(QStringLiteral("T1 (s)"), "th")
        + Cell(QStringLiteral("T2 (s)"), "th") + QStringLiteral("</tr>");
    for (int site = 0; site < SiteCount; ++site)
        html += QStringLiteral("<tr>") + Cell(HtmlText(SiteItems[site])) + Cell(Number(SiteTable[site].T1, 2))
            + Cell(Number(SiteTable[site].T2, 2)) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

QString BehaviourTableHtml()
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
        + Cell(QStringLiteral("Système de contreventement"), "th") + Cell(QStringLiteral("R"), "th")
        + QStringLiteral("</tr>");
    for (int system = 0; system < SystemCount; ++system)
        html += QStringLiteral("<tr>") + Cell(HtmlText(SystemItems[system]))
            + Cell(QString::number(BehaviourTable[system])) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

QString ListOf(auto items)
{
    QStringList texts;
    for (std::string_view item : items)
        texts << QStringLiteral("« %1 »").arg(HtmlText(item));
    return texts.join(QStringLiteral(", "));
}

} // namespace

QString HelpHtml()
{
    const double damping = 7.0;
    return QStringLiteral(
               "<h2>Aide Norvex</h2>"
               "<p>Norvex calcule le spectre de réponse de calcul Sa/g en fonction de la période T, de 0 à 5 s : "
               "il trace la courbe, écrit le tableau des valeurs et l'enregistre dans un fichier texte. "
               "Toute modification d'un choix recalcule la courbe et le tableau.</p>"

               "<h3>Les choix</h3><ul>"
               "<li><b>Zone</b> (%1) : la sismicité de la région.</li>"
               "<li><b>Groupe d'usage</b> (%2) : l'importance de l'ouvrage. "
               "Avec la zone, il fixe le coefficient d'accélération A.</li>"
               "<li><b>Site</b> : la nature du sol, qui fixe les périodes caractéristiques T1 et T2.</li>"
               "<li><b>Coeff. comportement</b> : le système de contreventement, qui fixe le coefficient R.</li>"
               "<li><b>Facteur de qualité Q</b> (%3) : la qualité de la conception et de l'exécution.</li>"
               "<li><b>Remplissage</b> (%4) : n'entre dans aucune formule ; le changer ne modifie ni la "
               "courbe ni le tableau.</li>"
               "<li><b>Précision</b> (%5) : le pas du tableau, en secondes. La courbe est toujours tracée "
               "au pas de 0.01 s.</li></ul>"

               "<h3>La formule</h3>"
               "<p>L'amortissement est fixé à ξ = %6 %, d'où le facteur de correction "
               "η = √(7 / (2 + ξ)) ≈ %7. Le palier vaut P = 2.5 η × 1.25 A × Q / R.</p><ul>"
               "<li>0 ≤ T &lt; T1 : Sa/g = 1.25 A × (1 + (T / T1) × (2.5 η Q / R − 1))</li>"
               "<li>T1 ≤ T &lt; T2 : Sa/g = P</li>"
               "<li>T2 ≤ T ≤ %8 s : Sa/g = P × (T2 / T)<sup>2/3</sup></li>"
               "<li>T &gt; %8 s : Sa/g = P × (T2 / %8)<sup>2/3</sup> × (%8 / T)<sup>5/3</sup></li></ul>"

               "<h3>Coefficient d'accélération de zone A</h3>%9"
               "<h3>Périodes caractéristiques du site</h3>%10"
               "<h3>Coefficient de comportement R</h3>%11"

               "<h3>Le graphique</h3>"
               "<p>Pour agrandir une partie de la courbe, tracez un rectangle autour d'elle en faisant "
               "glisser la souris de gauche à droite, bouton gauche enfoncé ; un glissement de droite à "
               "gauche revient à la vue entière. "
               "Le point de la courbe sous le pointeur est marqué en rouge et la case sous le graphique "
               "affiche « ( période : Sa/g ) ». "
               "Au clavier, une fois le graphique choisi (touche Tab ou clic) : les flèches gauche et droite "
               "déplacent la lecture de 0.01 s, Page préc. et Page suiv. de 0.1 s, Début et Fin la portent "
               "à 0 et à 5 s ; elle part de la dernière période lue, arrondie au centième. "
               "Pour lire une période précise, choisissez « Lire à la période… » dans le menu du clic droit "
               "sur le graphique et tapez T en secondes, de 0 à 10 (« 0.43 » ou « 0,43 »).</p>"
               "<p>Pour comparer des spectres, le clic droit sur le graphique propose « Épingler la "
               "courbe » : la courbe affichée reste sur le graphique, sous la courbe bleue, dans sa propre "
               "couleur et son propre tireté, et une légende en haut à droite la nomme par ses choix "
               "(zone, groupe, site, R et Q, par exemple « IIA · 1B · S3 · R 3.5 · Q 1.20 »). On peut en "
               "épingler cinq ; « Retirer les courbes épinglées » les enlève toutes. Les courbes épinglées "
               "n'entrent ni dans la lecture sous le pointeur, ni dans le tableau, ni dans le fichier ; "
               "elles figurent dans les images copiées ou enregistrées.</p>"

               "<h3>Le tableau et son enregistrement</h3>"
               "<p>La page « Text » donne une ligne par période : la période en secondes, quatre blancs, "
               "puis Sa/g. Vous pouvez y modifier le texte ; un nouveau choix le remplace. "
               "« Enregistrer » (le bouton de la page ou le menu Fichier) écrit le texte tel qu'il est affiché "
               "dans un fichier texte Windows-1252, lignes terminées par CR LF, et demande confirmation "
               "avant de remplacer un fichier existant. Un caractère que Windows-1252 ne connaît pas "
               "empêche l'enregistrement ; le message indique sa ligne.</p>"
               "<p>« SAP » et « STAAD » choisissent la forme du fichier au moment d'enregistrer. "
               "« SAP » écrit le texte de la page tel quel. « STAAD » écrit ses paires période valeur "
               "séparées par « ; », au plus 72 caractères par ligne, à placer après la ligne de la "
               "commande SPECTRUM de STAAD.Pro ; chaque ligne non vide de la page doit alors être deux "
               "nombres décimaux, sinon l'enregistrement est refusé et le message indique la ligne.</p>"
               "<p>Le clic droit sur la page propose, après les commandes habituelles, « Copier pour un "
               "tableur » : les paires séparées par une tabulation, avec une virgule décimale, qu'un "
               "tableur en français colle comme des nombres. « Copier » copie le texte tel quel.</p>"
               "<p>Le fichier s'importe dans les logiciels d'analyse de structures comme une fonction "
               "« période – valeur ». Sa/g est une fraction de g : multipliez par g (9.81 m/s²) si le "
               "logiciel attend une accélération.</p>"

               "<h3>La note de calcul et l'impression</h3>"
               "<p>« Fichier › Note de calcul (PDF)… » enregistre une page A4 prête pour un dossier de "
               "calcul : les choix en toutes lettres, les valeurs A, R, Q, ξ, η, T1 et T2, les quatre "
               "branches de la formule avec ces valeurs, la courbe de 0 à 5 s (même si le graphique est "
               "agrandi), la dernière lecture au pointeur, recalculée pour les choix du moment, et le "
               "tableau au pas de 0.1 s. Le tableau complet, au pas choisi, reste le fichier texte de "
               "« Enregistrer ». La note s'enregistre comme le tableau : confirmation avant de remplacer "
               "un fichier. « Fichier › Imprimer… » montre la même page dans un aperçu, d'où elle "
               "s'imprime.</p>")
        .arg(ListOf(ZoneItems), ListOf(GroupItems), ListOf(QualityItems), ListOf(InfillItems),
             ListOf(StepItems), QString::number(damping), Number(std::sqrt(7.0 / (2.0 + damping)), 3),
             QString::number(CornerPeriod), AccelerationTableHtml(), SiteTableHtml(), BehaviourTableHtml());
}

} // namespace norvex
