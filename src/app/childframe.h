#pragma once
// A document window: owns its document and the view of its kind, saves the
// document and asks about unsaved changes before it closes.

#include <QMdiSubWindow>
#include <memory>

#include "app/dokumenttype.h"

class CFortrydelse;
class CVeboDoc;
class CVisning;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(std::unique_ptr<CVeboDoc> pDoc, const CDokumentType& type, QWidget* pForaelder = nullptr);
    ~CChildFrame() override;

    CVeboDoc& Dokument() { return *m_pDoc; }
    CVisning* Visning() { return m_pVisning; }
    const CDokumentType& Type() const { return m_type; }
    // The document's undo history; its clean state is the saved file.
    CFortrydelse& Fortrydelse() { return *m_pFortrydelse; }
    // After the view's initial update: the history begins here.
    void BegyndHistorik();

    // Prefix of the kind plus the document's title, with "*" after it while
    // the document has changes that are not saved (Qt's "[*]").
    void OpdaterTitel();
    // The title as the title bar shows it, "*" included: the Vindue menu's
    // entry.
    QString VistTitel() const;

    // "&Gem": to the document's own file, or as "Gem &Som..." when it has none.
    bool Gem();
    // "Gem &Som...": asks for a name.
    bool GemSom();
    // Writes the document to strSti. On failure the old file is left as it
    // was, the user is told why and the document stays modified.
    bool GemTil(const QString& strSti);

    // Asks whether to save a modified document. True when the window may close.
    bool GemAendringer();

signals:
    // The document was written to strSti (the recent-file list takes it).
    void Gemt(const QString& strSti);
    // A Danish message of what went wrong, for the user to see before the
    // window goes on.
    void Fejl(const QString& strTekst);

protected:
    void closeEvent(QCloseEvent* pHaendelse) override;

private:
    QString Navn() const;

    std::unique_ptr<CVeboDoc> m_pDoc;
    CDokumentType m_type;
    CVisning* m_pVisning = nullptr;
    std::unique_ptr<CFortrydelse> m_pFortrydelse;
};
