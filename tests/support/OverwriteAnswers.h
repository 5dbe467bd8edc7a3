#pragma once

#include "ui/save/SaveDialogs.h"

#include <QTest>

// The three answers to the overwrite question, as data rows: only "&Oui" replaces the file.
inline void AddOverwriteAnswerRows()
{
    QTest::addColumn<norvex::OverwriteAnswer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("&Oui replaces") << norvex::OverwriteAnswer::Yes << true;
    QTest::newRow("&Non keeps") << norvex::OverwriteAnswer::No << false;
    QTest::newRow("Annuler keeps") << norvex::OverwriteAnswer::Cancel << false;
}
