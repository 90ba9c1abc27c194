#pragma once
// A document: one contract. It holds one model of each kind; the type code
// says which one is live, and only the live model is saved.

#include <string>
#include <string_view>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/ser.h"

class CVeboDoc {
public:
    enum Type { ingen = -1, leasing = 1, annuitet = 2, serie = 3 };

    int m_nType = ingen;
    CLeasing m_leasing;
    CAnn m_ann;
    CSer m_ser;

    bool m_bAendret = false;    // the modified flag
    std::string m_strSti;       // the file it was last opened from or saved to; empty for a new document
    // Neither is saved. A field of the contract changed since the schedule
    // was calculated: the report says its figures are not those of the
    // fields it shows.
    bool m_bIkkeBeregnet = false;
    // Rows of the schedule were edited by hand since it was calculated: a
    // new calculation asks before it builds them anew.
    bool m_bRaekkerRettet = false;

    // The live model, or nullptr while the type is not one of 1, 2, 3.
    CBeregning* AktivModel();
    const CBeregning* AktivModel() const;

    // The file name without folder and extension; "Uden navn" for a new document.
    std::string Titel() const;
};

// The type peek: the kind a .kv file opens as, from its first int alone,
// before the file is read: 1 leasing, 2 and 3 the two loans. CVeboDoc::ingen
// for any other code, which is no Kalvo document and is refused when read, and
// for a file too short to hold a type code.
int KvDokumenttype(std::string_view strBytes);
