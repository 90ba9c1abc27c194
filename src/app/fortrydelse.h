#pragma once
// One document's undo history (a QUndoStack). Every change a save would
// write becomes a step that holds the document as it was before and after
// it; undoing a step puts the document back exactly (fields, rows, rate
// changes, events, solved values) and lets the view show it again. The
// history needs nothing of a field or a command: whatever a view marks as
// changed is judged by the bytes a save would write, so new pages and
// fields are undoable as they come.
//
// The steps share their states (one step's "after" is the next one's
// "before"), and the history keeps at most MAKS_TRIN steps and about
// MAKS_BYTES bytes of states, dropping the oldest steps first.

#include <QObject>
#include <QTimer>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class CVeboDoc;
struct SDokumentTilstand;

class CFortrydelse : public QObject {
    Q_OBJECT
public:
    static constexpr int MAKS_TRIN = 100;
    static constexpr std::size_t MAKS_BYTES = std::size_t{4} << 20;

    // The history of doc, which must outlive it. It starts at the
    // document as it is now (see Begynd).
    explicit CFortrydelse(CVeboDoc& doc, QObject* pForaelder = nullptr);
    ~CFortrydelse() override;

    QUndoStack& Stak() { return m_stak; }
    const QUndoStack& Stak() const { return m_stak; }

    // Starts the history anew at the document as it is now. A document
    // marked changed stays so until it is saved: no state of the history
    // is then the saved one.
    void Begynd();

    // The document has changed, or is changing, by the action strHandling
    // ("Beregn låneforløb"; empty: named by Navngiv or the control in
    // focus). Everything changed until the running event is handled is one
    // step; Registrer makes it one at once.
    void Aendret(const QString& strHandling = {});
    // Makes the pending change a step now, when the document differs from
    // the history's last state by what a save would write.
    void Registrer();

    // The name the steps get while an action runs (a menu command): the
    // view's own name, if it gives one, wins.
    class CNavn {
    public:
        CNavn(CFortrydelse& f, QString strNavn);
        ~CNavn();
        CNavn(const CNavn&) = delete;
        CNavn& operator=(const CNavn&) = delete;

    private:
        CFortrydelse& m_f;
        QString m_strFoer;
    };

    // "&Fortryd" and "&Annuller fortryd": the pending change first.
    void Fortryd();
    void AnnullerFortryd();

    // After the document was saved. A save to another file than its own
    // (bNyFil) begins a new history: the steps before it are the other
    // file's and are not undone into this one.
    void Gemt(bool bNyFil);

    // How the view shows the document after a step was undone or redone
    // (every control, the list, nRaekke selected or -1 for none), and which
    // schedule row is selected now. Both may stay empty.
    std::function<void(int nRaekke)> m_visIgen;
    std::function<int()> m_valgtRaekke;

    // Smaller bounds, for a test.
    void SaetGraenser(int nTrin, std::size_t nBytes);
    // About how many bytes the kept states hold.
    std::size_t Bytes() const;

signals:
    // The stack, its texts or the clean state changed; the document's
    // modified flag already follows.
    void HistorikAendret();

private:
    friend class CFortrydTrin;
    void Gendan(const std::shared_ptr<const SDokumentTilstand>& pTilstand, int nRaekke);
    std::shared_ptr<const SDokumentTilstand> Tilstand() const;
    void Beskaer();
    void OpdaterMaerke();
    QString Navn() const;

    CVeboDoc& m_doc;
    QUndoStack m_stak;
    QTimer m_ur;
    std::shared_ptr<const SDokumentTilstand> m_pSidst;   // the history's last state
    std::string m_strSidstFil;                           // what a save of it writes
    QString m_strVentende;                               // the pending step's name
    QString m_strHandling;                               // set while a named action runs
    int m_nValgtFoer = -1;                               // the selection when the pending change began
    bool m_bVenter = false;
    int m_nLoekke = 0;                                   // the event-loop depth the pending change began in
    bool m_bStille = false;                              // rebuilding: the modified flag waits
    int m_nMaksTrin = MAKS_TRIN;
    std::size_t m_nMaksBytes = MAKS_BYTES;
};
