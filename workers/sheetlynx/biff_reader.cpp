// Legacy binary workbooks: BIFF8 and BIFF5/7 inside a compound file, and
// the single-sheet BIFF2 to BIFF4 files that are the record stream itself.
#include "workers/sheetlynx/biff_bytes.h"
#include "workers/sheetlynx/biff_values.h"
#include "workers/sheetlynx/biff_formula.h"
#include "workers/sheetlynx/cell_value.h"
#include "workers/sheetlynx/code_page.h"
#include "workers/sheetlynx/compound_file.h"
#include "workers/sheetlynx/number_formats.h"
#include "workers/sheetlynx/text_utf.h"
#include "workers/sheetlynx/workbook_limits.h"

#include <cmath>
#include <cstdio>
#include <map>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sheetlynx {
namespace {

constexpr uint64_t kMaxFileBytes = limits::kMaxWorkbookBytes;

struct Record
{
    uint16_t type = 0;
    std::string_view data;
    size_t offset = 0;
};

class RecordCursor
{
public:
    RecordCursor(std::string_view stream, size_t pos) : m_stream(stream), m_pos(pos) {}
    bool Next(Record &record)
    {
        if (m_pos + 4 > m_stream.size())
            return false;
        const auto byte = [&](size_t i) { return static_cast<uint8_t>(m_stream[m_pos + i]); };
        record.type = static_cast<uint16_t>(byte(0) | (byte(1) << 8));
        const size_t length = byte(2) | (byte(3) << 8);
        if (m_pos + 4 + length > m_stream.size())
            return false;
        record.offset = m_pos;
        record.data = m_stream.substr(m_pos + 4, length);
        m_pos += 4 + length;
        return true;
    }
    // The type of the next record, or 0 at the end.
    uint16_t PeekType() const
    {
        if (m_pos + 4 > m_stream.size())
            return 0;
        return static_cast<uint16_t>(static_cast<uint8_t>(m_stream[m_pos]) | (static_cast<uint8_t>(m_stream[m_pos + 1]) << 8));
    }

private:
    std::string_view m_stream;
    size_t m_pos;
};

enum RecordType : uint16_t {
    kFormula2 = 0x0006,
    kString2 = 0x0007,
    kTable2 = 0x0036,
    kTableOp2 = 0x0037,
    kEof = 0x000A,
    kExternSheet = 0x0017,
    kName = 0x0018,
    kArray2 = 0x0021,
    kSharedFormula5 = 0x00BC,
    kName3 = 0x0218,
    kFormat2 = 0x001E,
    kExternName = 0x0023,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kSupBook = 0x01AE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kFormula3 = 0x0206,
    kString = 0x0207,
    kArray = 0x0221,
    kTable = 0x0236,
    kXf3 = 0x0243,
    kRk = 0x027E,
    kFormula4 = 0x0406,
    kFormat = 0x041E,
    kXf4 = 0x0443,
    kSharedFormula = 0x04BC,
    kBof8 = 0x0809,
};

// Reads BIFF8 character data of count characters whose flag byte was
// already read; continuation across CONTINUE records is handled by the
// SST reader, not here.
void AppendChars(ByteReader &reader, size_t count, bool wide, std::string &out)
{
    if (wide) {
        const std::string_view bytes = reader.Bytes(count * 2);
        AppendUtf16LeAsUtf8(out, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size() / 2);
    } else {
        for (const char c : reader.Bytes(count))
            AppendUtf8(out, static_cast<uint8_t>(c));
    }
}

// XLUnicodeString with a 16-bit (or 8-bit) character count.
std::string UnicodeString(ByteReader &reader, bool shortCount)
{
    const size_t count = shortCount ? reader.U8() : reader.U16();
    const uint8_t flags = reader.U8();
    size_t runs = 0;
    uint32_t extended = 0;
    if (flags & 0x08)
        runs = reader.U16();
    if (flags & 0x04)
        extended = reader.U32();
    std::string out;
    AppendChars(reader, count, flags & 0x01, out);
    reader.Skip(std::min<size_t>(runs * 4 + extended, reader.Left()));
    return out;
}

// The shared-string table across its SST and CONTINUE records: a string's
// characters may continue in the next record, which then starts with a
// fresh flag byte.
class SstReader
{
public:
    explicit SstReader(std::vector<std::string_view> pieces) : m_pieces(std::move(pieces)) {}

    bool ReadAll(std::vector<SharedText> &out)
    {
        if (m_pieces.empty())
            return true;
        m_pos = 8;  // total and unique counts
        uint32_t unique = 0;
        {
            ByteReader header(m_pieces[0]);
            header.U32();
            unique = header.U32();
        }
        out.reserve(std::min<uint32_t>(unique, 1u << 20));
        for (uint32_t i = 0; i < unique; ++i) {
            if (AtEnd())
                break;  // fewer strings than announced: keep what there is
            // A string cut short ends the table: the cells that name it or a
            // later one are empty, the rest of the workbook reads.
            std::string text;
            if (!ReadString(text))
                break;
            out.push_back(SharedText(std::move(text)));
        }
        return true;
    }

private:
    bool AtEnd()
    {
        while (m_piece < m_pieces.size() && m_pos >= m_pieces[m_piece].size()) {
            ++m_piece;
            m_pos = 0;
        }
        return m_piece >= m_pieces.size();
    }
    bool Byte(uint8_t &out)
    {
        if (AtEnd())
            return false;
        out = static_cast<uint8_t>(m_pieces[m_piece][m_pos++]);
        return true;
    }
    bool U16(uint16_t &out)
    {
        uint8_t a, b;
        if (!Byte(a) || !Byte(b))
            return false;
        out = static_cast<uint16_t>(a | (b << 8));
        return true;
    }
    bool U32(uint32_t &out)
    {
        uint16_t a, b;
        if (!U16(a) || !U16(b))
            return false;
        out = a | (uint32_t(b) << 16);
        return true;
    }
    bool SkipBytes(uint64_t n)
    {
        while (n > 0) {
            if (AtEnd())
                return false;
            const uint64_t take = std::min<uint64_t>(n, m_pieces[m_piece].size() - m_pos);
            m_pos += static_cast<size_t>(take);
            n -= take;
        }
        return true;
    }
    bool ReadString(std::string &out)
    {
        uint16_t count;
        uint8_t flags;
        if (!U16(count) || !Byte(flags))
            return false;
        uint16_t runs = 0;
        uint32_t extended = 0;
        if ((flags & 0x08) && !U16(runs))
            return false;
        if ((flags & 0x04) && !U32(extended))
            return false;
        bool wide = flags & 0x01;
        size_t left = count;
        while (left > 0) {
            if (m_piece >= m_pieces.size())
                return false;
            if (m_pos >= m_pieces[m_piece].size()) {
                // The characters go on in a CONTINUE record, which starts
                // with its own flag byte.
                ++m_piece;
                m_pos = 0;
                if (m_piece >= m_pieces.size() || m_pieces[m_piece].empty())
                    return false;
                wide = static_cast<uint8_t>(m_pieces[m_piece][0]) & 0x01;
                m_pos = 1;
                continue;
            }
            const std::string_view piece = m_pieces[m_piece];
            const size_t unit = wide ? 2 : 1;
            const size_t take = std::min(left, (piece.size() - m_pos) / unit);
            if (take == 0)
                return false;  // half a character before the record end
            ByteReader reader(piece, m_pos);
            AppendChars(reader, take, wide, out);
            m_pos += take * unit;
            left -= take;
        }
        SkipBytes(uint64_t(runs) * 4 + extended);  // the text is whole even when its formatting runs are cut
        return true;
    }

    std::vector<std::string_view> m_pieces;
    size_t m_piece = 0;
    size_t m_pos = 0;
};

struct BoundSheet
{
    uint32_t offset = 0;
    uint8_t kind = 0;  // 0 worksheet, 1 macro sheet, 2 chart, 6 VB module
    std::string rawName;
    bool wideName = false;
};

// A file mapped read-only for as long as the object lives; not Ok when it
// cannot be (an empty file, or no mapping on this system).
class MappedFile
{
public:
    explicit MappedFile(const std::string &path)
    {
#if defined(__unix__)
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void *data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                m_data = static_cast<const char *>(data);
                m_size = static_cast<size_t>(info.st_size);
            }
        }
        ::close(fd);
#else
        (void)path;
#endif
    }
    ~MappedFile()
    {
#if defined(__unix__)
        if (m_data)
            ::munmap(const_cast<char *>(m_data), m_size);
#endif
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    bool Ok() const { return m_data != nullptr; }
    std::string_view Bytes() const { return std::string_view(m_data, m_size); }

private:
    const char *m_data = nullptr;
    size_t m_size = 0;
};

class BiffSource : public WorkbookSource
{
public:
    bool Open(const std::string &path)
    {
        m_context.codePage = &m_codePage;
        {
            // Read where the system maps it: the workbook stream is read in
            // place when its sectors follow one another, else copied out; no
            // buffer of the file's size is filled.
            auto mapped = std::make_unique<MappedFile>(path);
            if (mapped->Ok()) {
                const std::string_view bytes = mapped->Bytes();
                if (bytes.size() > kMaxFileBytes)
                    return false;
                m_mapped = std::move(mapped);
                if (CompoundFile::HasSignature(bytes))
                    return OpenCompound(bytes, true);
                m_stream = bytes;
                return ParseSingleSheet();
            }
        }
        std::FILE *file = std::fopen(path.c_str(), "rb");
        if (!file)
            return false;
        std::string bytes;
        // Room for the file as it stands, so reading does not copy it over
        // and over; it is still read to its end (or past the limit).
        if (fseeko(file, 0, SEEK_END) == 0) {
            const off_t size = ftello(file);
            if (size > 0)
                bytes.reserve(static_cast<size_t>(std::min<off_t>(size, off_t(kMaxFileBytes) + 1)));
        }
        std::rewind(file);
        char buffer[1 << 16];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, got);
            if (bytes.size() > kMaxFileBytes)
                break;
        }
        std::fclose(file);
        if (bytes.size() > kMaxFileBytes)
            return false;
        if (CompoundFile::HasSignature(bytes))
            return OpenCompound(bytes, false);
        m_owned = std::move(bytes);
        m_stream = m_owned;
        return ParseSingleSheet();
    }

    // inPlace: bytes stay for the life of the source, so the workbook
    // stream may be read where it lies.
    bool OpenCompound(std::string_view bytes, bool inPlace)
    {
        CompoundFile compound;
        if (!compound.Open(bytes))
            return false;
        const auto stream = [&](const char *name) {
            if (inPlace && compound.StreamInPlace(name, m_stream))
                return true;
            if (!compound.ReadStream(name, m_owned))
                return false;
            m_stream = m_owned;
            return true;
        };
        if (!stream("Workbook") && !stream("Book"))
            return false;
        if (m_stream.data() != m_owned.data())
            std::string().swap(m_owned);  // the bytes are read in place
        else
            m_mapped.reset();  // only the copy is read
        return ParseGlobals();
    }

    const std::vector<SheetEntry> &Sheets() const override { return m_entries; }

    bool ReadValues(size_t index, std::vector<SheetCell> &cells) override
    {
        cells.clear();
        if (index >= m_sheets.size())
            return false;
        // A cell takes at least 6 bytes (in a MULRK record): room for as many
        // as the sheet's bytes (up to the next sheet) can hold, so the list
        // never moves while it grows (pages not reached are never touched).
        const size_t offset = std::min(m_sheets[index].offset, m_stream.size());
        size_t end = m_stream.size();
        for (const SheetPlace &other : m_sheets) {
            if (other.offset > offset && other.offset < end)
                end = other.offset;
        }
        cells.reserve(std::min((end - offset) / 6 + 1, kMaxHeldCells + 1));
        if (m_expectFormulas && m_version != 2) {
            // One pass for both, taken when it reads the sheet whole (within
            // the held-cell bound); otherwise the values are read on their own.
            std::vector<FormulaCell> formulas;
            if (ReadSheet(m_sheets[index], &cells, &formulas) && cells.size() <= kMaxHeldCells) {
                m_formulasRead[index] = std::move(formulas);
                return true;
            }
            cells.clear();
        }
        return ReadSheet(m_sheets[index], &cells, nullptr);
    }

    bool ReadFormulas(size_t index, std::vector<FormulaCell> &formulas) override
    {
        formulas.clear();
        if (index >= m_sheets.size())
            return false;
        const auto read = m_formulasRead.find(index);
        if (read != m_formulasRead.end()) {
            formulas = std::move(read->second);
            m_formulasRead.erase(read);
            return true;
        }
        return ReadSheet(m_sheets[index], nullptr, &formulas);
    }

    void ExpectFormulas() override { m_expectFormulas = true; }

private:
    // Shared and array formulas of one sheet and the cells that use them.
    struct FormulaState
    {
        struct Waiting
        {
            uint32_t row, column, masterRow, masterColumn;
        };
        struct Master
        {
            std::string tokens, extra;
            bool array = false;
            bool unread = false;  // its record was cut short
        };
        std::map<std::pair<uint32_t, uint32_t>, Master> shared;  // by the first cell
        std::vector<Waiting> waiting;

        void AddMaster(uint32_t row, uint32_t column, std::string_view tokens, std::string_view extra, bool array,
                       bool unread = false)
        {
            shared[{row, column}] = {std::string(tokens), std::string(extra), array, unread};
        }
    };

    struct SheetPlace
    {
        size_t offset = 0;
        bool hasCells = true;
    };

    bool ParseGlobals()
    {
        RecordCursor cursor(m_stream, 0);
        Record record;
        if (!cursor.Next(record) || record.type != kBof8 || record.data.size() < 4)
            return false;
        ByteReader bof(record.data);
        const uint16_t version = bof.U16();
        const uint16_t kind = bof.U16();
        if (kind != 0x0005)
            return false;
        m_biff8 = version >= 0x0600;
        m_version = m_biff8 ? 8 : 5;
        std::vector<BoundSheet> bounds;
        std::vector<std::string_view> sstPieces;
        bool inSst = false;
        uint16_t previous = 0;
        while (cursor.Next(record)) {
            if (record.type == kEof)
                break;
            if (record.type == kContinue) {
                if (inSst)
                    sstPieces.push_back(record.data);
                continue;
            }
            inSst = false;
            ByteReader r(record.data);
            switch (record.type) {
            case kFilePass:
                return false;  // encrypted with a password
            case kCodePage:
                m_codePage.Set(r.U16());
                break;
            case kDateMode:
                m_date1904 = r.U16() == 1;
                break;
            case kFormat: {
                const uint16_t id = r.U16();
                std::string code;
                if (m_biff8) {
                    code = UnicodeString(r, false);
                } else {
                    const uint8_t length = r.U8();
                    code = m_codePage.ToUtf8(r.Bytes(length));
                }
                m_formats[id] = ClassifyFormatCode(code);
                break;
            }
            case kXf:
                r.U16();
                m_xfFormats.push_back(r.U16());
                break;
            case kBoundSheet: {
                BoundSheet bound;
                bound.offset = r.U32();
                r.U8();  // visibility, read below
                bound.kind = r.U8();
                const uint8_t visibility = static_cast<uint8_t>(record.data.size() > 4 ? record.data[4] & 0x03 : 0);
                const uint8_t count = r.U8();
                if (m_biff8) {
                    const uint8_t flags = r.U8();
                    bound.wideName = flags & 0x01;
                    bound.rawName = std::string(r.Bytes(bound.wideName ? count * 2u : count));
                } else {
                    bound.rawName = std::string(r.Bytes(count));
                }
                if (r.Failed())
                    return false;
                bounds.push_back(bound);
                m_visibility.push_back(visibility);
                break;
            }
            case kSst:
                inSst = true;
                sstPieces.push_back(record.data);
                break;
            case kName:
                m_context.definedNames.push_back(NameText(record.data));
                break;
            case kSupBook: {
                // A self-reference has 0x0401 in its second field.
                const bool self = record.data.size() >= 4
                                  && static_cast<uint8_t>(record.data[2]) == 0x01
                                  && static_cast<uint8_t>(record.data[3]) == 0x04;
                m_context.bookIsSelf.push_back(self);
                m_context.externNames.emplace_back();
                break;
            }
            case kExternName:
                if (!m_context.externNames.empty() && m_biff8) {
                    ByteReader name(record.data);
                    name.U16();
                    name.U32();
                    m_context.externNames.back().push_back(UnicodeString(name, true));
                } else if (!m_biff8 && !m_context.oldExternSheets.empty()) {
                    // BIFF5/7: options, four unused bytes, a byte string.
                    r.U16();
                    r.U32();
                    const uint8_t length = r.U8();
                    m_context.oldExternSheets.back().names.push_back(m_codePage.ToUtf8(r.Bytes(length)));
                }
                break;
            case kExternSheet:
                if (m_biff8) {
                    const uint16_t count = r.U16();
                    for (uint16_t i = 0; i < count && r.Has(6); ++i) {
                        BiffFormulaContext::ExternSheet sheet;
                        sheet.book = r.U16();
                        sheet.firstSheet = static_cast<int16_t>(r.U16());
                        sheet.lastSheet = static_cast<int16_t>(r.U16());
                        m_context.externSheets.push_back(sheet);
                    }
                } else {
                    // BIFF5/7: one record per referenced sheet or document: the
                    // name's length, a byte telling which, the name.
                    BiffFormulaContext::OldExternSheet sheet;
                    const uint8_t length = r.U8();
                    sheet.kind = r.U8();
                    sheet.name = m_codePage.ToUtf8(r.Bytes(std::min<size_t>(length, r.Left())));
                    m_context.oldExternSheets.push_back(std::move(sheet));
                }
                break;
            default:
                break;
            }
            previous = record.type;
        }
        (void)previous;
        if (m_biff8) {
            SstReader sst(sstPieces);
            if (!sst.ReadAll(m_strings))
                return false;
        }
        for (size_t i = 0; i < bounds.size(); ++i) {
            const BoundSheet &bound = bounds[i];
            SheetEntry entry;
            if (bound.wideName)
                AppendUtf16LeAsUtf8(entry.name, reinterpret_cast<const uint8_t *>(bound.rawName.data()),
                                    bound.rawName.size() / 2);
            else if (m_biff8)
                for (const char c : bound.rawName)
                    AppendUtf8(entry.name, static_cast<uint8_t>(c));
            else
                entry.name = m_codePage.ToUtf8(bound.rawName);
            entry.visibility = m_visibility[i] == 1   ? Visibility::Hidden
                               : m_visibility[i] == 2 ? Visibility::VeryHidden
                                                      : Visibility::Visible;
            m_entries.push_back(entry);
            m_context.sheetNames.push_back(entry.name);
            m_sheets.push_back({bound.offset, bound.kind == 0 || bound.kind == 1});
        }
        return true;
    }

    // BIFF2 to BIFF4 files hold one sheet and its formats in one stream.
    bool ParseSingleSheet()
    {
        RecordCursor cursor(m_stream, 0);
        Record record;
        if (!cursor.Next(record))
            return false;
        if (record.type == 0x0009)
            m_version = 2;
        else if (record.type == 0x0209)
            m_version = 3;
        else if (record.type == 0x0409)
            m_version = 4;
        else
            return false;
        m_biff8 = false;  // texts are bytes in the code page
        if (record.data.size() >= 4) {
            const uint16_t kind = static_cast<uint16_t>(static_cast<uint8_t>(record.data[2]) | (static_cast<uint8_t>(record.data[3]) << 8));
            if (kind != 0x0010)
                return false;  // only worksheets; workspace and chart files are not workbooks
        }
        uint16_t formatIndex = 0;
        while (cursor.Next(record)) {
            if (record.type == kEof)
                break;
            ByteReader r(record.data);
            switch (record.type) {
            case kFilePass:
                return false;
            case kCodePage:
                m_codePage.Set(r.U16());
                break;
            case kDateMode:
                m_date1904 = r.U16() == 1;
                break;
            case kFormat2:
            case kFormat: {
                if (record.type == kFormat)
                    r.U16();
                const uint8_t length = r.U8();
                m_formats[formatIndex++] = ClassifyFormatCode(m_codePage.ToUtf8(r.Bytes(length)));
                break;
            }
            case kXf3:
            case kXf4:
                r.U8();
                m_xfFormats.push_back(r.U8());
                break;
            case kName:
            case kName3: {
                // BIFF2: flags, key, name length, formula size in single
                // bytes; BIFF3/4: 2-byte flags and formula size.
                const bool biff2 = record.type == kName;
                r.Skip(biff2 ? 2 : 3);
                const uint8_t length = r.U8();
                r.Skip(biff2 ? 1 : 2);
                m_context.definedNames.push_back(m_codePage.ToUtf8(r.Bytes(length)));
                break;
            }
            default:
                break;
            }
        }
        m_entries.push_back({"Sheet1", Visibility::Visible});
        m_context.sheetNames.push_back("Sheet1");
        m_sheets.push_back({0, true});
        return true;
    }

    std::string NameText(std::string_view data) const
    {
        ByteReader r(data);
        const uint16_t flags = r.U16();
        r.U8();
        const uint8_t length = r.U8();
        r.Skip(10);
        std::string name;
        if (m_biff8) {
            const uint8_t charFlags = r.U8();
            AppendChars(r, length, charFlags & 0x01, name);
        } else {
            name = m_codePage.ToUtf8(r.Bytes(length));
        }
        if ((flags & 0x0020) && name.size() == 1) {
            static const char *builtIn[] = {"Consolidate_Area", "Auto_Open", "Auto_Close", "Extract",
                                            "Database", "Criteria", "Print_Area", "Print_Titles",
                                            "Recorder", "Data_Form", "Auto_Activate", "Auto_Deactivate",
                                            "Sheet_Title", "_FilterDatabase"};
            const uint8_t code = static_cast<uint8_t>(name[0]);
            if (code < sizeof builtIn / sizeof builtIn[0])
                return builtIn[code];
        }
        return name;
    }

    FormatKind KindOfFormat(uint32_t formatId) const
    {
        const auto custom = m_formats.find(formatId);
        if (custom != m_formats.end())
            return custom->second;
        return m_version >= 5 ? ClassifyBuiltinFormat(formatId) : FormatKind::Number;
    }

    FormatKind KindOfXf(uint32_t xf) const
    {
        return xf < m_xfKinds.size() ? m_xfKinds[xf] : FormatKind::Number;
    }

    // The kind of every cell format, looked up once rather than per cell.
    void ClassifyXfs()
    {
        if (m_xfKinds.size() == m_xfFormats.size())
            return;
        m_xfKinds.clear();
        for (const uint16_t format : m_xfFormats)
            m_xfKinds.push_back(KindOfFormat(format));
    }

    CellValue NumberValue(double number, FormatKind kind) const
    {
        CellValue value;
        value.number = number;
        if (kind == FormatKind::Number) {
            value.kind = ValueKind::Float;
        } else {
            value.kind = ValueKind::DateTime;
            value.date1904 = m_date1904;
            value.duration = kind == FormatKind::Duration;
        }
        return value;
    }

    std::string LabelText(ByteReader &r, bool shortCount)
    {
        if (m_biff8)
            return UnicodeString(r, shortCount);
        const size_t count = shortCount ? r.U8() : r.U16();
        return m_codePage.ToUtf8(r.Bytes(count));
    }

    // The text of a STRING record and the CONTINUE records after it: exactly
    // the declared length, and nothing when the records carry less. BIFF8
    // starts every CONTINUE with a fresh flag byte; older versions write
    // plain bytes in the code page, BIFF2 with a 1-byte length.
    std::string StringResult(const std::vector<std::string_view> &pieces) const
    {
        std::string text;
        ByteReader first(pieces[0]);
        if (!m_biff8) {
            size_t left = m_version == 2 ? first.U8() : first.U16();
            if (first.Failed())
                return text;
            std::string bytes;
            for (size_t i = 0; i < pieces.size() && left > 0; ++i) {
                const std::string_view piece = i == 0 ? pieces[0].substr(first.Pos()) : pieces[i];
                const size_t take = std::min(left, piece.size());
                bytes.append(piece.substr(0, take));
                left -= take;
            }
            return left > 0 ? text : m_codePage.ToUtf8(bytes);
        }
        size_t left = first.U16();
        const uint8_t flags = first.U8();
        if (flags & 0x08)
            first.U16();
        if (flags & 0x04)
            first.U32();
        if (first.Failed())
            return text;
        bool wide = flags & 0x01;
        size_t pos = first.Pos();
        for (size_t i = 0; i < pieces.size() && left > 0; ++i) {
            const std::string_view piece = pieces[i];
            if (i > 0) {
                if (piece.empty())
                    break;
                wide = static_cast<uint8_t>(piece[0]) & 0x01;
                pos = 1;
            }
            const size_t unit = wide ? 2 : 1;
            const size_t take = std::min(left, (piece.size() - std::min(pos, piece.size())) / unit);
            ByteReader reader(piece, pos);
            AppendChars(reader, take, wide, text);
            left -= take;
        }
        if (left > 0)
            text.clear();  // cut short: no result rather than part of one
        return text;
    }

    static void PushText(std::vector<SheetCell> &cells, uint32_t row, uint32_t column, std::string text)
    {
        if (text.empty())
            return;
        CellValue value;
        value.kind = ValueKind::Text;
        value.text = SharedText(std::move(text));
        cells.push_back({row, column, std::move(value)});
    }

    bool ReadSheet(const SheetPlace &place, std::vector<SheetCell> *cells, std::vector<FormulaCell> *formulas)
    {
        if (!place.hasCells)
            return true;
        ClassifyXfs();
        RecordCursor cursor(m_stream, place.offset);
        Record record;
        if (!cursor.Next(record))
            return false;
        if (m_version >= 5 && record.type != kBof8)
            return false;
        int nested = 0;
        bool pendingString = false;
        uint32_t pendingRow = 0, pendingColumn = 0;
        FormulaState state;
        const bool cellsWanted = cells != nullptr;
        while (cursor.Next(record)) {
            if (cells && cells->size() > kMaxHeldCells)
                break;
            const uint16_t type = record.type;
            if (type == kBof8 || type == 0x0009 || type == 0x0209 || type == 0x0409) {
                ++nested;  // an embedded chart's substream
                continue;
            }
            if (type == kEof) {
                if (nested == 0)
                    break;
                --nested;
                continue;
            }
            if (nested > 0)
                continue;
            ByteReader r(record.data);
            if ((type == kString || type == kString2) && pendingString) {
                pendingString = false;
                std::vector<std::string_view> pieces{record.data};
                while (cursor.PeekType() == kContinue && cursor.Next(record))
                    pieces.push_back(record.data);
                if (cellsWanted)
                    PushText(*cells, pendingRow, pendingColumn, StringResult(pieces));
                continue;
            }
            // The first cell of a shared, array or table formula has that
            // formula's record before its text result.
            if (type != kSharedFormula && type != kSharedFormula5 && type != kArray && type != kArray2
                && type != kTable && type != kTable2 && type != kTableOp2)
                pendingString = false;
            if (m_version == 2) {
                if (!ReadBiff2Record(record, cells, formulas, pendingString, pendingRow, pendingColumn, state))
                    return false;
                continue;
            }
            switch (type) {
            case kNumber: {
                const uint32_t row = r.U16(), column = r.U16(), xf = r.U16();
                const double number = r.F64();
                if (cellsWanted && !r.Failed())
                    cells->push_back({row, column, NumberValue(number, KindOfXf(xf))});
                break;
            }
            case kRk: {
                const uint32_t row = r.U16(), column = r.U16(), xf = r.U16();
                const uint32_t rk = r.U32();
                if (cellsWanted && !r.Failed())
                    cells->push_back({row, column, NumberValue(RkValue(rk), KindOfXf(xf))});
                break;
            }
            case kMulRk: {
                if (record.data.size() < 6)
                    break;
                const uint32_t row = r.U16();
                uint32_t column = r.U16();
                const size_t count = (record.data.size() - 6) / 6;
                for (size_t i = 0; i < count; ++i, ++column) {
                    const uint32_t xf = r.U16();
                    const uint32_t rk = r.U32();
                    if (cellsWanted)
                        cells->push_back({row, column, NumberValue(RkValue(rk), KindOfXf(xf))});
                }
                break;
            }
            case kLabelSst: {
                const uint32_t row = r.U16(), column = r.U16();
                r.U16();
                const uint32_t index = r.U32();
                // A string past the table is an empty cell.
                if (r.Failed() || index >= m_strings.size())
                    break;
                if (cellsWanted && !m_strings[index]->empty()) {
                    CellValue value;
                    value.kind = ValueKind::Text;
                    value.text = m_strings[index];
                    cells->push_back({row, column, std::move(value)});
                }
                break;
            }
            case kLabel:
            case kRString: {
                const uint32_t row = r.U16(), column = r.U16();
                r.U16();
                std::string text = LabelText(r, false);
                if (cellsWanted && !r.Failed())
                    PushText(*cells, row, column, std::move(text));
                break;
            }
            case kBoolErr: {
                const uint32_t row = r.U16(), column = r.U16();
                r.U16();
                const uint8_t v = r.U8();
                const uint8_t isError = r.U8();
                CellValue value;
                BoolErrValue(v, isError != 0, value);
                if (cellsWanted && !r.Failed())
                    cells->push_back({row, column, std::move(value)});
                break;
            }
            case kFormula2:
            case kFormula3:
            case kFormula4: {
                const uint32_t row = r.U16(), column = r.U16(), xf = r.U16();
                const std::string_view result = r.Bytes(8);
                if (r.Failed())
                    break;  // cut short: no value to show
                if (cellsWanted) {
                    double number = 0;
                    CellValue value;
                    switch (ReadCachedResult(result, number, value)) {
                    case CachedResult::Number:
                        cells->push_back({row, column, NumberValue(number, KindOfXf(xf))});
                        break;
                    case CachedResult::PendingText:
                        pendingString = true;
                        pendingRow = row;
                        pendingColumn = column;
                        break;
                    case CachedResult::Value:
                        cells->push_back({row, column, std::move(value)});
                        break;
                    case CachedResult::Nothing:
                        break;
                    }
                }
                if (formulas) {
                    r.U16();  // flags
                    if (m_version >= 5)
                        r.U32();
                    const uint16_t length = r.U16();
                    const std::string_view tokens = r.Bytes(length);
                    if (r.Failed())
                        formulas->push_back({row, column, kUnreadFormula});
                    else
                        AddFormula(row, column, tokens, record.data.substr(r.Pos()), *formulas, state);
                }
                break;
            }
            case kSharedFormula:
            case kSharedFormula5:
            case kArray:
                if (formulas && (type == kArray || m_version >= 5)) {
                    const uint32_t firstRow = r.U16();
                    r.U16();
                    const uint32_t firstColumn = r.U8();
                    r.U8();
                    if (type != kArray) {
                        r.U16();  // reserved, use count
                    } else {
                        r.U16();
                        if (m_version >= 5)
                            r.U32();
                    }
                    const uint16_t length = r.U16();
                    const std::string_view tokens = r.Bytes(length);
                    state.AddMaster(firstRow, firstColumn, tokens, record.data.substr(r.Pos()), type == kArray,
                                    r.Failed());
                }
                break;
            default:
                break;
            }
        }
        if (formulas) {
            for (const FormulaState::Waiting &w : state.waiting) {
                const auto it = state.shared.find({w.masterRow, w.masterColumn});
                if (it == state.shared.end())
                    continue;
                // An array formula stands only in its first cell.
                if (it->second.array && (w.row != w.masterRow || w.column != w.masterColumn))
                    continue;
                formulas->push_back({w.row, w.column,
                                     it->second.unread ? std::string(kUnreadFormula)
                                                       : FormulaTextOrUnread(Format(), it->second.tokens,
                                                                             it->second.extra, w.row, w.column,
                                                                             m_context)});
            }
        }
        return true;
    }

    bool ReadBiff2Record(const Record &record, std::vector<SheetCell> *cells, std::vector<FormulaCell> *formulas,
                         bool &pendingString, uint32_t &pendingRow, uint32_t &pendingColumn, FormulaState &state)
    {
        ByteReader r(record.data);
        if (record.type == kArray2) {
            // Range, one byte of flags, a 1-byte token length.
            if (!formulas)
                return true;
            const uint32_t firstRow = r.U16();
            r.U16();
            const uint32_t firstColumn = r.U8();
            r.U8();
            r.U8();
            const uint8_t length = r.U8();
            const std::string_view tokens = r.Bytes(length);
            state.AddMaster(firstRow, firstColumn, tokens, record.data.substr(r.Pos()), true, r.Failed());
            return true;
        }
        const uint32_t row = r.U16();
        const uint32_t column = r.U16();
        r.U8();
        const uint8_t formatByte = r.U8();
        r.U8();
        const FormatKind kind = KindOfFormat(formatByte & 0x3F);
        if (record.type < 0x0002 || record.type > 0x0006)
            return true;
        // A cell record cut short holds no value to show; the sheet reads on.
        if (r.Failed())
            return true;
        CellValue value;
        switch (record.type) {
        case 0x0002:
            value = NumberValue(r.U16(), kind);
            break;
        case 0x0003:
            value = NumberValue(r.F64(), kind);
            break;
        case 0x0004: {
            const uint8_t length = r.U8();
            std::string text = m_codePage.ToUtf8(r.Bytes(length));
            if (cells && !r.Failed())
                PushText(*cells, row, column, std::move(text));
            return true;
        }
        case 0x0005: {
            const uint8_t v = r.U8();
            const uint8_t isError = r.U8();
            BoolErrValue(v, isError != 0, value);
            break;
        }
        case 0x0006: {
            const std::string_view result = r.Bytes(8);
            if (r.Failed())
                return true;
            if (formulas) {
                r.U8();  // flags
                const uint8_t length = r.U8();
                const std::string_view tokens = r.Bytes(length);
                if (r.Failed())
                    formulas->push_back({row, column, kUnreadFormula});
                else
                    AddFormula(row, column, tokens, record.data.substr(r.Pos()), *formulas, state);
                return true;
            }
            double number = 0;
            switch (ReadCachedResult(result, number, value)) {
            case CachedResult::Number:
                value = NumberValue(number, kind);
                break;
            case CachedResult::PendingText:
                pendingString = true;
                pendingRow = row;
                pendingColumn = column;
                return true;
            case CachedResult::Value:
                break;
            case CachedResult::Nothing:
                return true;
            }
            break;
        }
        default:
            return true;
        }
        if (cells && !r.Failed())
            cells->push_back({row, column, std::move(value)});
        return true;
    }

    FormulaFormat Format() const
    {
        switch (m_version) {
        case 2: return FormulaFormat::Biff2;
        case 3: return FormulaFormat::Biff3;
        case 4: return FormulaFormat::Biff4;
        case 5: return FormulaFormat::Biff5;
        default: return FormulaFormat::Biff8;
        }
    }

    // A cell's own formula, or a note that it uses the shared or array
    // formula whose first cell its tExp token names (2-byte row, then a
    // 1-byte column in BIFF2 and a 2-byte one later).
    void AddFormula(uint32_t row, uint32_t column, std::string_view tokens, std::string_view extra,
                    std::vector<FormulaCell> &formulas, FormulaState &state)
    {
        const size_t expSize = m_version == 2 ? 4 : 5;
        if (!tokens.empty() && static_cast<uint8_t>(tokens[0]) == 0x01 && tokens.size() >= expSize) {
            ByteReader exp(tokens, 1);
            const uint32_t masterRow = exp.U16();
            const uint32_t masterColumn = m_version == 2 ? exp.U8() : exp.U16();
            state.waiting.push_back({row, column, masterRow, masterColumn});
            return;
        }
        formulas.push_back({row, column, FormulaTextOrUnread(Format(), tokens, extra, row, column, m_context)});
    }

    std::unique_ptr<MappedFile> m_mapped;  // the file, while m_stream lies in it
    std::string m_owned;                   // the stream when copied out
    std::string_view m_stream;
    int m_version = 8;
    bool m_biff8 = true;
    bool m_date1904 = false;
    CodePage m_codePage;
    std::map<uint32_t, FormatKind> m_formats;
    std::vector<uint16_t> m_xfFormats;
    std::vector<FormatKind> m_xfKinds;  // by cell format, once sheets are read
    bool m_expectFormulas = false;
    std::map<size_t, std::vector<FormulaCell>> m_formulasRead;  // by sheet, from the values' pass
    std::vector<SharedText> m_strings;
    std::vector<uint8_t> m_visibility;
    std::vector<SheetEntry> m_entries;
    std::vector<SheetPlace> m_sheets;
    BiffFormulaContext m_context;
};

} // namespace

std::unique_ptr<WorkbookSource> OpenXls(const std::string &path)
{
    auto source = std::make_unique<BiffSource>();
    if (!source->Open(path))
        return nullptr;
    return source;
}

} // namespace sheetlynx
