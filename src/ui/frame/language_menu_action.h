#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

#include <vector>

class QMenu;

namespace ui {

// The app bar's language menu: the globe icon opens the twelve languages, each labelled with
// its flag and its own name, none marked; a choice sets the application's locale.
class LanguageMenuAction : public QToolButton
{
    Q_OBJECT

public:
    struct Entry
    {
        QString code;  // the locale's language code
        QString label; // flag, space, the language's own name
    };

    // The entries in menu order; the same in every language.
    static const std::vector<Entry> &entries();

    explicit LanguageMenuAction(QWidget *parent = nullptr);

    QMenu *languageMenu() const { return m_menu; }
    void setIconColor(const QColor &color);

    // The toolkit's standard menu tooltip in the active language.
    static QString menuTooltip();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    // With the focus ring over it once the keyboard is in use.
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void refreshIcon();

    QMenu *m_menu = nullptr;
    QColor m_color;
};

} // namespace ui
