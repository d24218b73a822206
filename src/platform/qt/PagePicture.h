// A picture box that shows a picture file at its own size, as an old picture
// box with AutoSize shows the picture loaded into it. Its model's `picture`
// names the file and `value` counts the loads, so a file written again under
// the same name is read again; so is a file whose time or size changed (a
// window loaded afresh counts its loads from the start again). A file that
// cannot be read shows a blank white page.
#pragma once

#include <QImage>
#include <cstdint>
#include <QWidget>

namespace tw {

class PagePicture : public QWidget {
    Q_OBJECT
public:
    explicit PagePicture(const QString& name, QWidget* parent = nullptr);

    // Loads the file when the name, the load count or the file changed.
    void Show(const std::string& path, int loadCount);
    // The size of a blank page, when no picture can be shown (pixels).
    void SetBlankSize(const QSize& size) { blankSize_ = size; }
    bool HasPicture() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::string path_;
    int loadCount_ = -1;
    int64_t written_ = -1;   // the file's last change when it was read (nanoseconds since 1970)
    int64_t bytes_ = -1;
    QSize blankSize_{816, 1056};   // a letter page at 96 dots an inch
};

}  // namespace tw
