#pragma once

#include "ui/layout/lazy_pages.h"

#include <QWidget>

namespace testing_ui {

// Builds every tab a page would build when first shown, so that a walk over its widgets meets
// the hidden tabs as well.
inline void buildLazyTabs(QWidget *page)
{
    for (ui::LazyPages *pages : page->findChildren<ui::LazyPages *>())
        for (int i = 0; i < pages->count(); ++i)
            pages->page(i);
}

} // namespace testing_ui
