#pragma once

#include "platform/print_service.h"

#include <QWidget>

class QComboBox;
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
    pdf::PageFormat format() const;
    int pageCount() const;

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

    DocumentBuilder m_build;
    QString m_name;
    std::unique_ptr<pdf::Document> m_document;
    QComboBox *m_format = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_share = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_pages = nullptr;
    QVBoxLayout *m_pagesLayout = nullptr;
    int m_renderedWidth = -1;
};

} // namespace platform
