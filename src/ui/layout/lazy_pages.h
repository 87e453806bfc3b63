#pragma once

#include <QStackedWidget>

#include <functional>
#include <vector>

namespace ui {

// A stack of tab pages, each built by its function when it is first shown or first asked for:
// a page that opens on its first tab pays nothing for the others.
class LazyPages : public QStackedWidget
{
    Q_OBJECT

public:
    explicit LazyPages(QWidget *parent = nullptr);

    // Adds a page that `build` makes on first need; returns its index. `build` is given the
    // widget the page is shown in: a page made as its child is styled in place once, where one
    // made on its own is styled again when it moves in.
    int addLazyPage(std::function<QWidget *(QWidget *parent)> build);
    // The page at `index`, built now if it was not yet.
    QWidget *page(int index);
    bool isBuilt(int index) const;
    // Builds the page at `index` if needed and makes it the one shown.
    void showPage(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QWidget *holder = nullptr;
        QWidget *page = nullptr;
        std::function<QWidget *(QWidget *parent)> build;
    };
    std::vector<Entry> m_entries;
};

} // namespace ui
