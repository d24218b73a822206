/*
 * Shows a picture file at its natural size. Show compares the path, load count and the file's time
 * and size with those of the last read, and reads again only when one differs, sizing the widget
 * to the image or the blank size; paintEvent fills white and draws the exposed part.
 */
#include "platform/qt/PagePicture.h"

#include "platform/TextFiles.h"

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
    const FileStampRecord file = path.empty() ? FileStampRecord{} : FileStampOf(path);
    // A missing file or empty path gives -1 for both, so a file appearing later under that name
    // differs and is read.
    const int64_t written = file.exists ? file.modified : -1;
    const int64_t bytes = file.exists ? file.size : -1;
    if (path == path_ && loadCount == loadCount_ && written == written_ && bytes == bytes_) return;
    path_ = path;
    loadCount_ = loadCount;
    written_ = written;
    bytes_ = bytes;
    // Read by the program's own reader, which reaches a file by any name.
    std::string picture;
    // A failed read or undecodable data leaves a null image: a blank page of blankSize_.
    image_ = !path.empty() && ReadWholeFile(path, picture)
                 ? QImage::fromData(reinterpret_cast<const uchar*>(picture.data()), static_cast<int>(picture.size()))
                 : QImage();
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
