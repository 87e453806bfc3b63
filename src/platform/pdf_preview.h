#pragma once

#include "platform/print_service.h"

#include <QLocale>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace platform {

// The pages of a document, fitted to the width, above a bar with the paper choice (A4 or
// Letter) and the print and share actions.
class PdfPreview : public QWidget
{
    Q_OBJECT

public:
    PdfPreview(DocumentBuilder build, QString name, QWidget *parent = nullptr);

    void setLabels(const PreviewLabels &labels);
    // The word for a page in the caller's language: screen readers hear each page picture as the
    // document's title and "Page 2 / 3".
    void setPageLabel(const QString &page);
    pdf::PageFormat format() const;
    int pageCount() const;

    enum class Paper { A4, Letter };
    // The formats the two papers stand for (their margins included); plain A4 and Letter at first.
    void setPaperFormats(const pdf::PageFormat &a4, const pdf::PageFormat &letter);
    void setPaper(Paper paper);
    // Whether the user may switch the paper (shown at first).
    void setPaperChoiceVisible(bool visible);
    // Letter where the region is the United States, Canada or Mexico or none is set, else A4.
    static Paper regionPaper(QLocale::Territory territory);
    // Printing lays the document out for the paper the print dialog picks, not the preview's.
    void setPrintFollowsDialog(bool follows);
    // The name of the shared file (the document's name with ".pdf" unless set).
    void setShareFileName(const QString &fileName);

    // Builds the document again (the data behind it changed).
    void refresh();

    void print();
    ShareResult share();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void render();
    void describePages();
    void fitBar();

    DocumentBuilder m_build;
    QString m_name;
    QString m_shareFileName;
    QString m_pageLabel;
    pdf::PageFormat m_a4 = pdf::PageFormat::a4();
    pdf::PageFormat m_letter = pdf::PageFormat::letter();
    bool m_printFollowsDialog = false;
    std::unique_ptr<pdf::Document> m_document;
    QComboBox *m_format = nullptr;
    QBoxLayout *m_barLayout = nullptr;
    QHBoxLayout *m_actions = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_share = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_pages = nullptr;
    QVBoxLayout *m_pagesLayout = nullptr;
    int m_renderedWidth = -1;
};

} // namespace platform
