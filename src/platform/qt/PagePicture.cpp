#include "platform/qt/PagePicture.h"

#include "platform/qt/Text.h"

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
    if (path == path_ && loadCount == loadCount_) return;
    path_ = path;
    loadCount_ = loadCount;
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
