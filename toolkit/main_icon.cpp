#include "toolkit/main_icon.h"

#include <QSize>

// A static library's resources reach the program only when something refers
// to them; the macro declares its function at global scope, so it is called
// from here.
static void registerIconResources() { Q_INIT_RESOURCE(icons); }

namespace kalvadur::toolkit {

QIcon iconFromPictures(const QString& path, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) icon.addFile(path.arg(size), QSize(size, size));
    // A picture that does not load leaves no size behind, but the icon is not null.
    return icon.availableSizes().isEmpty() ? QIcon::fromTheme(QStringLiteral("application-x-executable")) : icon;
}

QIcon mainIcon() {
    registerIconResources();
    return iconFromPictures(QStringLiteral(":/icons/mainicon-%1.png"), {16, 32, 48, 64});
}

}  // namespace kalvadur::toolkit
