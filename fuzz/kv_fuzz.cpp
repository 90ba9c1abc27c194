// Fuzz target for the .kv reader: any bytes either read as a document or fail
// with a message; what reads must write again and read back to the same bytes.
// Built by fuzz/CMakeLists.txt (clang, libFuzzer, ASan, UBSan); run by fuzz/run.sh.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "doc/dokumentfil.h"

namespace {

[[noreturn]] void Fund(const char* strHvad, const std::string& strFejl)
{
    std::fprintf(stderr, "kv_fuzz: %s: %s\n", strHvad, strFejl.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string strBytes(reinterpret_cast<const char*>(data), size);
    KvDokumenttype(strBytes);

    CVeboDoc doc;
    std::string strFejl;
    if (!LaesKv(strBytes, doc, strFejl)) {
        if (strFejl.empty()) Fund("a file was refused without a message", strFejl);
        return 0;
    }
    // Texts read are Windows-1252 and numbers finite, so a document read can
    // always be saved.
    std::string strUd;
    if (!SkrivKv(doc, strUd, strFejl)) Fund("a document read could not be written", strFejl);
    CVeboDoc igen;
    if (!LaesKv(strUd, igen, strFejl)) Fund("a file the writer made could not be read", strFejl);
    std::string strIgen;
    if (!SkrivKv(igen, strIgen, strFejl) || strIgen != strUd) Fund("a second write gave other bytes", strFejl);
    return 0;
}
