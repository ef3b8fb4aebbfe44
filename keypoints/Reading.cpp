#include "keypoints/Reading.h"

#include "data/MeridianTable.h"
#include "keypoints/KeyState.h"
#include "platform/Paths.h"

#include <QDir>

namespace keypoints {

bool dataFolderPresent()
{
    return QDir(plat::paths::drivePath(QString::fromUtf8(data::kDataFolder))).exists();
}

void readIntoPanel(plat::Form &form, int meridian, int point, std::span<const data::PanelTarget> targets)
{
    if (!dataFolderPresent()) {
        const QString folder = plat::paths::drivePath(QString::fromUtf8(data::kDataFolder));
        reportOncePerSelection(QStringLiteral("data folder"),
                               QStringLiteral("データフォルダーが見つかりません: %1").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    data::fillPanel(form, meridian, point, targets);
}

} // namespace keypoints
