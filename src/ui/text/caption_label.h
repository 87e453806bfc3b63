#pragma once

#include "ui/text/text_label.h"

namespace ui {

// A wrapping plain-text label that asks for its text's width on one line (a wrapping QLabel asks
// for a narrower, balanced shape): in a row it takes its own width where the row has room and
// wraps only where it has not. For a caption or key beside its drop-down or value.
class CaptionLabel : public TextLabel
{
public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace ui
