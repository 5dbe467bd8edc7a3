#pragma once

#include "ui/Norvex.h"
#include "ui/widgets/RadioGroup.h"

#include <QRadioButton>
#include <QComboBox>
#include <QCoreApplication>

// Sets the window's selections to the list positions of `choice`: its zone, group, site,
// system and quality, and its infill and step when it has them (otherwise they stay as they
// are). Any test's own record of a curve will do, as long as it names those fields.
template <typename Choice>
void Choose(norvex::TForm1& form, const Choice& choice)
{
    form.RadioGroup1->setItemIndex(choice.zone);
    form.RadioGroup2->setItemIndex(choice.group);
    form.RadioGroup3->setItemIndex(choice.site);
    form.ComboBox2->setCurrentIndex(choice.system);
    form.ComboBox1->setCurrentIndex(choice.quality);
    if constexpr (requires { choice.infill; })
        form.ComboBox3->setCurrentIndex(choice.infill);
    if constexpr (requires { choice.step; })
        form.ComboBox4->setCurrentIndex(choice.step);
}

// Clicks zone `zone`'s button and picks system `system`, the two lists that move a curve most,
// and lets the chart lay out the new curve.
inline void Choose(norvex::TForm1& form, int zone, int system)
{
    form.RadioGroup1->button(zone)->click();
    form.ComboBox2->setCurrentIndex(system);
    QCoreApplication::sendPostedEvents();
}
