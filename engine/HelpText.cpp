#include "engine/HelpText.h"

#include "engine/FixedText.h"
#include "engine/Selections.h"
#include "engine/SpectralOrdinate.h"
#include "engine/Tables.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace norvex {
namespace {

constexpr double Damping = 7.0;

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Number(double value, int decimals)
{
    return FixedText(value, 3, decimals);
}

// The shortest text that reads back as the value: "3.5", "7".
std::string Shortest(double value)
{
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

// Blanks kept as they are: some list texts hold two in a row.
std::string Cell(CellBlanks blanks, const std::string& text, std::string_view tag = "td")
{
    std::string cell;
    (cell += '<') += tag;
    if (blanks == CellBlanks::InlineStyle)
        cell += " style=\"white-space: pre-wrap\"";
    ((cell += '>') += text) += "</";
    (cell += tag) += '>';
    return cell;
}

constexpr std::string_view TableStart = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";

std::string AccelerationTableHtml(CellBlanks blanks)
{
    std::string html = std::string(TableStart) + Cell(blanks, "Groupe d'usage \\ Zone", "th");
    for (std::string_view zone : ZoneItems)
        html += Cell(blanks, Escaped(zone), "th");
    html += "</tr>";
    for (int group = 0; group < GroupCount; ++group) {
        html += "<tr>" + Cell(blanks, Escaped(GroupItems[group]), "th");
        for (int zone = 0; zone < ZoneCount; ++zone)
            html += Cell(blanks, Number(AccelerationTable[group * ZoneCount + zone], 2));
        html += "</tr>";
    }
    return html + "</table>";
}

std::string SiteTableHtml(CellBlanks blanks)
{
    std::string html = std::string(TableStart) + Cell(blanks, "Site", "th") + Cell(blanks, "T1 (s)", "th")
        + Cell(blanks, "T2 (s)", "th") + "</tr>";
    for (int site = 0; site < SiteCount; ++site)
        html += "<tr>" + Cell(blanks, Escaped(SiteItems[site])) + Cell(blanks, Number(SiteTable[site].T1, 2))
            + Cell(blanks, Number(SiteTable[site].T2, 2)) + "</tr>";
    return html + "</table>";
}

std::string BehaviourTableHtml(CellBlanks blanks)
{
    std::string html
        = std::string(TableStart) + Cell(blanks, "Système de contreventement", "th") + Cell(blanks, "R", "th") + "</tr>";
    for (int system = 0; system < SystemCount; ++system)
        html += "<tr>" + Cell(blanks, Escaped(SystemItems[system])) + Cell(blanks, Shortest(BehaviourTable[system]))
            + "</tr>";
    return html + "</table>";
}

std::string ListOf(const auto& items)
{
    std::string texts;
    for (std::string_view item : items) {
        if (!texts.empty())
            texts += ", ";
        texts += "« " + Escaped(item) + " »";
    }
    return texts;
}

} // namespace

std::string HelpPageHtml(CellBlanks blanks)
{
    const std::string corner = Shortest(CornerPeriod);
    return
        "<h2>Aide Norvex</h2>"
        "<p>Norvex calcule le spectre de réponse de calcul Sa/g en fonction de la période T, de 0 à 5 s : "
        "il trace la courbe, écrit le tableau des valeurs et l'enregistre dans un fichier texte. "
        "Toute modification d'un choix recalcule la courbe et le tableau.</p>"

        "<h3>Les choix</h3><ul>"
        "<li><b>Zone</b> (" + ListOf(ZoneItems) + ") : la sismicité de la région.</li>"
        "<li><b>Groupe d'usage</b> (" + ListOf(GroupItems) + ") : l'importance de l'ouvrage. "
        "Avec la zone, il fixe le coefficient d'accélération A.</li>"
        "<li><b>Site</b> : la nature du sol, qui fixe les périodes caractéristiques T1 et T2.</li>"
        "<li><b>Coeff. comportement</b> : le système de contreventement, qui fixe le coefficient R.</li>"
        "<li><b>Facteur de qualité Q</b> (" + ListOf(QualityItems) + ") : la qualité de la conception et de l'exécution.</li>"
        "<li><b>Remplissage</b> (" + ListOf(InfillItems) + ") : n'entre dans aucune formule ; le changer ne modifie ni la "
        "courbe ni le tableau.</li>"
        "<li><b>Précision</b> (" + ListOf(StepItems) + ") : le pas du tableau, en secondes. La courbe est toujours tracée "
        "au pas de 0.01 s.</li></ul>"

        "<h3>La formule</h3>"
        "<p>L'amortissement est fixé à ξ = " + Shortest(Damping) + " %, d'où le facteur de correction "
        "η = √(7 / (2 + ξ)) ≈ " + Number(std::sqrt(7.0 / (2.0 + Damping)), 3) + ". Le palier vaut P = 2.5 η × 1.25 A × Q / R.</p><ul>"
        "<li>0 ≤ T &lt; T1 : Sa/g = 1.25 A × (1 + (T / T1) × (2.5 η Q / R − 1))</li>"
        "<li>T1 ≤ T &lt; T2 : Sa/g = P</li>"
        "<li>T2 ≤ T ≤ " + corner + " s : Sa/g = P × (T2 / T)<sup>2/3</sup></li>"
        "<li>T &gt; " + corner + " s : Sa/g = P × (T2 / " + corner + ")<sup>2/3</sup> × (" + corner + " / T)<sup>5/3</sup></li></ul>"

        "<h3>Coefficient d'accélération de zone A</h3>" + AccelerationTableHtml(blanks) +
        "<h3>Périodes caractéristiques du site</h3>" + SiteTableHtml(blanks) +
        "<h3>Coefficient de comportement R</h3>" + BehaviourTableHtml(blanks) +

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
        "elles figurent dans les images copiées ou enregistrées. « Copier les courbes pour un "
        "tableur » copie toutes les courbes du graphique pour vos propres figures : une ligne de "
        "titres (« T (s) », puis le nom de chaque courbe, la bleue d'abord), puis une ligne par "
        "période au pas du tableau, colonnes séparées par une tabulation, virgule décimale.</p>"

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
        "calcul : un cartouche (projet, ouvrage, auteur et date), les choix en toutes lettres, les "
        "valeurs A, R, Q, ξ, η, T1 et T2, les quatre branches de la formule avec ces valeurs, la "
        "courbe de 0 à 5 s (même si le graphique est agrandi), la dernière lecture au pointeur, "
        "recalculée pour les choix du moment, avec des courbes épinglées la liste de toutes les "
        "courbes et de leurs valeurs, et le tableau au pas de 0.1 s. Le cartouche se remplit "
        "avant chaque enregistrement ou impression ; il reprend ce qui a été tapé depuis le "
        "lancement du programme, rien n'en est gardé sur le disque. Le tableau complet, au pas choisi, reste le fichier texte de "
        "« Enregistrer ». La note s'enregistre comme le tableau : confirmation avant de remplacer "
        "un fichier. « Fichier › Imprimer… » montre la même page dans un aperçu, d'où elle "
        "s'imprime.</p>";
}

} // namespace norvex
