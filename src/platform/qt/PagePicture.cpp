#include "platform/qt/PagePicture.h"

#include "platform/qt/Text.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

namespace tw {

PagePicture::PagePicture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(blankSize_);
}

void PagePicture::Show(const std::string& path, int loadCount)
{
    QFileInfo file(ToQString(path));
    QDateTime written = path.empty() ? QDateTime() : file.lastModified();
    qint64 bytes = path.empty() ? -1 : file.size();
    if (path == path_ && loadCount == loadCount_ && written == written_ && bytes == bytes_) return;
    path_ = path;
    loadCount_ = loadCount;
    written_ = written;
    bytes_ = bytes;
    image_ = path.empty() ? QImage() : QImage(ToQString(path));
    resize(image_.isNull() ? blankSize_ : image_.size());
    update();
}

void PagePicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    if (!image_.isNull()) p.drawImage(event->rect().topLeft(), image_, event->rect());
}

}  // namespace tw
