// The check a workbook passes before it replaces a file: a whole archive
// whose XML members all end where their root element closes. A sheet cut
// off by a full disk is a valid member of a valid archive; only its end
// shows it.

#include <gtest/gtest.h>

#ifdef KALVO_ZIPKONTROL

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "eksport/zipkontrol.h"

namespace zipkontrol_test {
namespace {

using Medlemmer = std::vector<std::pair<std::string, std::string>>;

void U16(std::string& s, std::uint32_t n)
{
    s += static_cast<char>(n & 0xFF);
    s += static_cast<char>((n >> 8) & 0xFF);
}
void U32(std::string& s, std::uint32_t n)
{
    U16(s, n & 0xFFFF);
    U16(s, n >> 16);
}

// A zip archive of stored (unpacked) members, as any zip tool writes it.
std::string Zip(const Medlemmer& arr)
{
    std::string strData, strKatalog;
    for (const auto& [strNavn, strIndhold] : arr) {
        const std::uint32_t nCrc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(strIndhold.data()), static_cast<uInt>(strIndhold.size())));
        const std::uint32_t nLokal = static_cast<std::uint32_t>(strData.size());
        const std::uint32_t n = static_cast<std::uint32_t>(strIndhold.size());
        U32(strData, 0x04034b50);
        U16(strData, 20), U16(strData, 0), U16(strData, 0), U16(strData, 0), U16(strData, 0);
        U32(strData, nCrc), U32(strData, n), U32(strData, n);
        U16(strData, static_cast<std::uint32_t>(strNavn.size())), U16(strData, 0);
        strData += strNavn + strIndhold;
        U32(strKatalog, 0x02014b50);
        U16(strKatalog, 20), U16(strKatalog, 20), U16(strKatalog, 0), U16(strKatalog, 0);
        U16(strKatalog, 0), U16(strKatalog, 0);
        U32(strKatalog, nCrc), U32(strKatalog, n), U32(strKatalog, n);
        U16(strKatalog, static_cast<std::uint32_t>(strNavn.size()));
        U16(strKatalog, 0), U16(strKatalog, 0), U16(strKatalog, 0), U16(strKatalog, 0);
        U32(strKatalog, 0), U32(strKatalog, nLokal);
        strKatalog += strNavn;
    }
    std::string s = strData + strKatalog;
    U32(s, 0x06054b50);
    U16(s, 0), U16(s, 0);
    U16(s, static_cast<std::uint32_t>(arr.size())), U16(s, static_cast<std::uint32_t>(arr.size()));
    U32(s, static_cast<std::uint32_t>(strKatalog.size())), U32(s, static_cast<std::uint32_t>(strData.size()));
    U16(s, 0);
    return s;
}

const std::string XML = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const std::string ARK = XML + "<worksheet xmlns=\"x\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                              "</sheetData></worksheet>";
const std::string BOG = XML + "<workbook xmlns=\"x\"><sheets/></workbook>\n";

Medlemmer Hel()
{
    return {{"[Content_Types].xml", XML + "<Types xmlns=\"t\"/>"},
            {"xl/workbook.xml", BOG},
            {"xl/worksheets/sheet1.xml", ARK}};
}

TEST(Zipkontrol, AWholeWorkbookPassesAndACutOneDoesNot)
{
    EXPECT_TRUE(ErHeltRegneark(Zip(Hel())));

    const std::string strHel = Zip(Hel());
    struct {
        const char* strNavn;
        std::string strBytes;
    } arr[] = {
        // The library's fault: the sheet stops mid-row, the archive is sound.
        {"sheet cut mid-row", Zip({Hel()[0], Hel()[1], {"xl/worksheets/sheet1.xml", ARK.substr(0, ARK.size() - 40)}})},
        {"sheet cut before its last tag", Zip({Hel()[0], Hel()[1], {"xl/worksheets/sheet1.xml", ARK.substr(0, ARK.size() - 1)}})},
        {"empty sheet", Zip({Hel()[0], Hel()[1], {"xl/worksheets/sheet1.xml", ""}})},
        {"no sheet", Zip({Hel()[0], Hel()[1]})},
        {"no workbook", Zip({Hel()[0], Hel()[2]})},
        // The archive itself cut or damaged.
        {"archive cut", strHel.substr(0, strHel.size() - 30)},
        {"archive cut in its data", strHel.substr(0, 60)},
        {"nothing", ""},
        {"not an archive", "den gamle udgave"},
    };
    for (const auto& t : arr) EXPECT_FALSE(ErHeltRegneark(t.strBytes)) << t.strNavn;

    // A byte of a member changed after its checksum was taken.
    std::string strSkadet = strHel;
    strSkadet[strSkadet.find("<v>1</v>") + 3] = '2';
    EXPECT_FALSE(ErHeltRegneark(strSkadet));
}

} // namespace
} // namespace zipkontrol_test

#endif
