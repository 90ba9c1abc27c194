#pragma once
// The application object: single instance, settings, the three document
// types, opening files by the kind stored in them, and File New.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/dokumenttype.h"
#include "ui/indstillinger.h"

class CChildFrame;
class CEnkeltInstans;
class CMainFrame;
class QPrinter;

class CVeboApp : public QObject {
    Q_OBJECT
public:
    // strInstans names the single-instance server; tests pass their own.
    explicit CVeboApp(QString strInstans = QStringLiteral("Kalvo Class"), QObject* pForaelder = nullptr);
    ~CVeboApp() override;

    static CVeboApp* Instans();

    // The start-up sequence. False when the program should end now: another
    // copy runs (and was handed arrFiler and asked to come forward). Files
    // given are opened in place of the last one used.
    bool Start(const QStringList& arrFiler = {});

    // Opens the files another copy handed over, each as File Open would (a
    // file that cannot be opened gets its message), and comes forward.
    void AabnFraAndenKopi(const QStringList& arrFiler);

    CIndstillinger m_indstillinger;
    std::vector<CDokumentType> m_arrTyper;

    CMainFrame* HovedVindue() { return m_pHoved.get(); }

    // Opens strSti in a new window of the kind stored in the file. Returns
    // nullptr when it cannot be opened; a file that exists but cannot be read
    // is always reported, one that cannot be opened only when bMeldFejl.
    // A file that is open already is not read twice: its window comes to
    // the front and is returned (File Open, recent files, the command line,
    // another copy and a drop all come here).
    CChildFrame* OpenDocumentFile(const QString& strSti, bool bMeldFejl = true);
    // The window whose document was opened from or saved to strSti, or
    // nullptr.
    CChildFrame* AabentVindue(const QString& strSti) const;
    // A new, empty document of type code nType (1, 2 or 3).
    CChildFrame* NytDokument(int nType);
    // File New: the chooser, then a new document of the chosen kind.
    CChildFrame* FilNy();
    // File Open: the file dialog, then OpenDocumentFile.
    void FilAabn();

    void LaesIndstillinger();
    // Writes all thirteen settings.
    void GemIndstillinger();
    // The report font, margins and tax rate of the settings: what the
    // views print with (the main window hands this down to them).
    CRapportIndstillinger RapportIndstillinger() const;

    QStringList SidsteFiler() const { return m_arrSidste; }
    void TilfoejSidsteFil(const QString& strSti);
    void FjernSidsteFil(const QString& strSti);

    // The printer shared by all documents ("&Printer..." sets it up).
    QPrinter& Printer();

    // A Danish error message in a modal box.
    void VisFejl(const QString& strTekst);

signals:
    void SidsteFilerAendret();

private:
    const CDokumentType& TypeForKode(int nType) const;
    CChildFrame* VisDokument(std::unique_ptr<class CVeboDoc> pDoc, int nType);
    void GemSidsteFiler();

    std::unique_ptr<CEnkeltInstans> m_pEnkelt;
    std::unique_ptr<CMainFrame> m_pHoved;
    std::unique_ptr<QPrinter> m_pPrinter;
    QStringList m_arrSidste;
};
