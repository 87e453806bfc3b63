#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class AppLocalizations;
class QScrollArea;

namespace ui {
class AppBar;
}

struct HandbookSubsection
{
    QString title;
    QStringList items; // one bullet each
};

struct HandbookSection
{
    QString title;
    QString subtitle;
    QString icon; // Material icon name
    QList<HandbookSubsection> subsections;
    qreal bottomSpacing = 0; // empty space below the open content
};

// The instrument handbook: thirteen sections of field notes as cards that open and close.
class InstrumentHandbookScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit InstrumentHandbookScreen(QWidget *parent = nullptr);
    ~InstrumentHandbookScreen() override;

    void retranslate() override;

    // The flow's rule: three cards to a row above 1100, two above 700, else one.
    static int columnsForWidth(int width);
    static int cardWidthForWidth(int width);
    static int cardWidthForColumns(int columns, int width);

private:
    class SectionCard;
    class SectionFlow;

    static QList<HandbookSection> getHandbookSections(const AppLocalizations &l10n);
    SectionCard *buildSectionCard(const HandbookSection &section, int index);
    QWidget *buildSubsectionCard(const HandbookSubsection &subsection, const QString &chapter);
    void setSectionOpen(int index, bool open);

    ui::AppBar *m_appBar = nullptr;
    QScrollArea *m_scroll = nullptr;
    SectionFlow *m_flow = nullptr;
    std::vector<SectionCard *> m_cards;
    QList<HandbookSection> m_sections;
    // Open sections by position; empty at start, so every section starts closed.
    std::map<int, bool> m_expanded;
};
