#include "ui/tool_screen.h"

namespace ui {

ToolScreen::ToolScreen(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(u"page"_qs);
}

void ToolScreen::push(ToolScreen *page)
{
    emit pushRequested(page);
}

void ToolScreen::pop()
{
    emit popRequested();
}

} // namespace ui
