/*
 * Loads a picture from the program folder into a label; a registry error or unreadable file goes
 * to the error box, leaving the label unchanged.
 */
#include "app/ProgramPicture.h"

#include <QLabel>
#include <QPixmap>
#include "app/ProgramKey.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace app {

void showProgramPicture(QLabel* label, const QString& fileName) {
    QString folder;
    try {
        folder = programFolder();
    } catch (const platform::Error& e) {
        platform::Services::messages().ShowError(e.message());
        return;
    }
    // Path is stored with its trailing "/", so plain concatenation suffices.
    const QString path = folder + fileName;
    const QPixmap picture(path);
    if (picture.isNull()) {
        platform::Services::messages().ShowError(QStringLiteral("Nie można wczytać obrazu z pliku %1.").arg(path));
        return;
    }
    label->setPixmap(picture);
}

} // namespace app
