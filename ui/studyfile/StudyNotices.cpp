#include "ui/studyfile/StudyNotices.h"

#include "ui/widgets/Utf8Text.h"

#include <QApplication>
#include <QMessageBox>

namespace norvex {

void ShowStudyNotices(QWidget* parent, const std::vector<std::string>& notices)
{
    if (notices.empty())
        return;
    QStringList paragraphs;
    for (const std::string& notice : notices)
        paragraphs << FromUtf8(notice);
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), paragraphs.join(QStringLiteral("\n\n")),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("StudyNotices1"));
    box.exec();
}

} // namespace norvex
