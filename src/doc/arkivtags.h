#pragma once
// The tags of the archive encoding of a .kv file, shared by the writer and the
// reader so that the two directions cannot drift apart.
//
// All values are little-endian, without padding.
//
// Text: a length prefix, then that many bytes of Windows-1252 text.
//   length < 0xFF            1 byte
//   length < 0xFFFE          0xFF, then a 2-byte length
//   otherwise                0xFF, 0xFFFF, then a 4-byte length
//   (0xFF, 0xFFFE marks a UTF-16 text, which this program never writes.)
//
// Owned list: a count, then each element as an object reference.
//   count < 0xFFFF           2 bytes
//   otherwise                0xFFFF, then a 4-byte count
//
// Object reference: one table of indices for the whole file. Index 0 is "no
// object"; every new class and every new object takes the next index, the
// class before its first object, in the order they appear.
//   0xFFFF                   new class: 2-byte schema, 2-byte name length,
//                            ASCII name, then a new object of it
//   0x8000 | class index     a new object of a class seen before
//   0x0000                   no object
//   0x0001 .. 0x7FFE         an object seen before, by index
//   0x7FFF                   a 4-byte index follows; with bit 31 set it is a
//                            class index (a new object follows), else an
//                            object seen before

#include <cstdint>

namespace arkiv {

inline constexpr uint8_t TEKST_LANG = 0xFF;             // 1-byte prefix: a 2-byte length follows
inline constexpr uint16_t TEKST_UNICODE = 0xFFFE;       // 2-byte prefix: a UTF-16 text follows
inline constexpr uint16_t TEKST_MEGET_LANG = 0xFFFF;    // 2-byte prefix: a 4-byte length follows

inline constexpr uint16_t ANTAL_STORT = 0xFFFF;         // 2-byte count: a 4-byte count follows

inline constexpr uint16_t NUL_OBJEKT = 0x0000;
inline constexpr uint16_t NY_KLASSE = 0xFFFF;
inline constexpr uint16_t KLASSE_BIT = 0x8000;
inline constexpr uint16_t STORT_INDEKS = 0x7FFF;        // also the first index that needs the long form
inline constexpr uint32_t STORT_KLASSE_BIT = 0x80000000u;

// The schema number written after a new class name.
inline constexpr uint16_t SKEMA = 1;

// Longest class name a reader takes; no class of the program comes near it.
inline constexpr uint16_t MAKS_KLASSENAVN = 64;

} // namespace arkiv
