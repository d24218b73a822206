// A label that keeps its caption on one line: a caption longer than the label
// ends in "…" instead of wrapping onto lines the label has no height for.
#pragma once

#include <QLabel>

namespace tw {

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    // The caption as drawn: line breaks as blanks, cut to the label's width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
};

}  // namespace tw
