/*
 * Turns paragraphs of styled text into positioned glyphs, and single glyphs into coverage bitmaps.
 * Shape answers from a cache or has ShapeParagraph split the text by direction, script and style,
 * shape each piece through a chain of fallback faces, break lines and put each line in visual
 * order. FacesFor builds that chain, FaceFor finds a family's file and Load opens it. Faces are
 * numbered from 1, with 0 for none, and stay open as long as the shaper, so the numbers in cached
 * lines remain good for Rasterise.
 */
#include "engine/desktop/FontShaper.h"

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <thai/thbrk.h>
#include <thai/thwchar.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log/Debug.h"

namespace engine::desktop {

// Keeps the lower-case part before the first separator, so "pt_BR.UTF-8" becomes "pt". The two
// country codes below are turned into the codes of their languages.
std::string LanguageTag(const std::string& language) {
    std::string tag;
    for (char c : language) {
        if (c == '_' || c == '-' || c == '.') break;
        tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (tag == "jp") return "ja";
    if (tag == "vn") return "vi";
    return tag;
}

namespace {

// fontconfig keeps its configuration until FcFini; the last shaper gone lets it go.
int& LiveShapers() {
    // A plain counter without a lock, so shapers must not be created or destroyed on several
    // threads at once.
    static int count = 0;
    return count;
}

bool RightToLeftLanguage(const std::string& tag) { return tag == "ar" || tag == "fa" || tag == "ur" || tag == "he"; }

// The faces of a script in the order they are tried; the general list follows them.
std::vector<std::string> ScriptFamilies(hb_script_t script, const std::string& tag) {
    switch (script) {
        case HB_SCRIPT_ARABIC:
            if (tag == "ur") return {"Noto Nastaliq Urdu", "Noto Sans Arabic", "Noto Naskh Arabic"};
            return {"Noto Sans Arabic", "Noto Naskh Arabic"};
        case HB_SCRIPT_THAI: return {"Noto Sans Thai"};
        case HB_SCRIPT_DEVANAGARI: return {"Noto Sans Devanagari"};
        case HB_SCRIPT_BENGALI: return {"Noto Sans Bengali"};
        case HB_SCRIPT_ETHIOPIC: return {"Noto Sans Ethiopic"};
        case HB_SCRIPT_MYANMAR: return {"Noto Sans Myanmar"};
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_HANGUL:
        case HB_SCRIPT_BOPOMOFO: return {"Noto Sans CJK JP"};
        // Scripts not listed, such as Latin, Greek and Cyrillic, go straight to the general list.
        default: return {};
    }
}

const std::vector<std::string>& GeneralFamilies() {
    // The Devanagari face carries the danda the Bengali face lacks; CJK covers full-width punctuation.
    static const std::vector<std::string> families = {"Noto Sans", "Noto Sans Devanagari", "Noto Sans CJK JP",
                                                      "DejaVu Sans"};
    return families;
}

std::string PackageOf(const std::string& family) {
    if (family.find("CJK") != std::string::npos) return "fonts-noto-cjk";
    if (family.rfind("DejaVu", 0) == 0) return "fonts-dejavu-core";
    return "fonts-noto-core";
}

// Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so no line break is offered
// between two of them and Korean wraps at its spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}
// Japanese line rules: no line starts with a closing mark nor ends with an opening one.
bool NoBreakBefore(char32_t c) {
    return std::u32string_view(U"。、！？」』）】〕，．・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?),.:;").find(c) !=
           std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) { return std::u32string_view(U"「『（【〔([").find(c) != std::u32string_view::npos; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// One shaped glyph before lines are broken. Lengths are already scaled to the text size; the ink
// box is measured from its lower left corner, with y growing upwards from the baseline.
struct Glyph {
    std::uint32_t face = 0;
    std::uint32_t id = 0;
    std::uint32_t cluster = 0;  // code point index, logical
    float advance = 0, xOffset = 0, yOffset = 0;
    float inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    float size = 0;
    bool notdef = false;
    bool bold = false, italic = false;
};

}  // namespace

// One font file opened twice, by HarfBuzz for shaping and by FreeType for drawing. The struct has
// no destructor: copies share the handles, and the shaper's destructor releases them once.
struct FontShaper::Face {
    std::string family;
    std::string path;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* font = nullptr;
    FT_Face ft = nullptr;
    float upem = 1000.0f;
    float ascent = 0.8f, descent = 0.2f;  // em
    float sizeScale = 1.0f;               // tall faces drawn smaller, so their lines fit the same boxes
    bool syntheticBold = false, syntheticItalic = false;
};

// The state behind a shaper. The tag is the language in effect, which Shape exchanges for the
// length of one request.
struct FontShaper::Impl {
    std::string tag;
    FT_Library ft = nullptr;
    ThBrk* thai = nullptr;
    std::vector<Face> faces;  // face number n is faces[n - 1]
    // Keyed by family, bold and italic. A result of 0 is kept too, so a missing font is searched
    // for only once per style.
    std::map<std::tuple<std::string, bool, bool>, std::uint32_t> byFamily;
    std::map<std::string, std::string> overrides;
    // Families already logged as missing; bold and italic are looked up separately but should not
    // repeat the message.
    std::set<std::string> reported;
    // Shaped paragraphs, least recently used first out.
    std::list<std::pair<std::string, std::vector<ShapedLine>>> recent;
    // Points into the list above, whose iterators stay valid while other entries are added, moved
    // or removed.
    std::unordered_map<std::string, decltype(recent)::iterator> cache;

    std::uint32_t FaceFor(const std::string& family, bool bold, bool italic);
    std::uint32_t Load(const std::string& family, const std::string& path, int index, bool bold, bool italic);
    std::vector<std::uint32_t> FacesFor(hb_script_t script, bool bold, bool italic);
    void ShapeRange(const std::u32string& text, std::size_t begin, std::size_t end, bool rtl, hb_script_t script,
                    float size, const std::vector<std::uint32_t>& faces, std::size_t which, std::vector<Glyph>& out);
    std::vector<ShapedLine> ShapeParagraph(const ParagraphRequest& request);
};

// Opens one face and returns its number, or 0 after releasing whatever had been opened.
std::uint32_t FontShaper::Impl::Load(const std::string& family, const std::string& path, int index, bool bold,
                                     bool italic) {
    Face face;
    face.family = family;
    face.path = path;
    face.blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (face.blob != nullptr) face.hbFace = hb_face_create(face.blob, static_cast<unsigned>(index));
    // HarfBuzz answers unusable data with an empty face instead of null, so the glyph count is
    // checked as well.
    if (face.hbFace == nullptr || hb_face_get_glyph_count(face.hbFace) == 0 ||
        FT_New_Face(ft, path.c_str(), index, &face.ft) != 0) {
        if (face.ft != nullptr) FT_Done_Face(face.ft);
        if (face.hbFace != nullptr) hb_face_destroy(face.hbFace);
        if (face.blob != nullptr) hb_blob_destroy(face.blob);
        Debug::LogError("Font file " + path + " of " + family + " does not load; the next face is used");
        return 0;
    }
    face.font = hb_font_create(face.hbFace);
    face.upem = static_cast<float>(std::max(1u, hb_face_get_upem(face.hbFace)));
    // With the scale equal to the units per em, HarfBuzz answers in font units, and ShapeRange
    // needs a single factor to reach the text size.
    hb_font_set_scale(face.font, static_cast<int>(face.upem), static_cast<int>(face.upem));
    hb_font_extents_t extents{};
    // A font without these metrics keeps the defaults of 0.8 and 0.2 em.
    if (hb_font_get_h_extents(face.font, &extents)) {
        face.ascent = static_cast<float>(extents.ascender) / face.upem;
        // HarfBuzz gives the descender as a negative number below the baseline; it is stored here
        // as a positive depth.
        face.descent = static_cast<float>(-extents.descender) / face.upem;
    }
    const float tall = face.ascent + face.descent;
    // A face 2.4 em tall is drawn at 1.8 / 2.4 = 0.75 of the text size; faces up to 1.8 em keep
    // their full size.
    if (tall > 1.8f) face.sizeScale = 1.8f / tall;
    // The opened file may be a regular one although bold was asked for. Its own style flags decide
    // whether Rasterise has to thicken or slant it.
    face.syntheticBold = bold && !(face.ft->style_flags & FT_STYLE_FLAG_BOLD);
    face.syntheticItalic = italic && !(face.ft->style_flags & FT_STYLE_FLAG_ITALIC);
    // Growing the vector can move the faces, so callers keep numbers. ShapeRange may hold a
    // reference because FacesFor has done all the loading before it runs.
    faces.push_back(face);
    return static_cast<std::uint32_t>(faces.size());
}

// Finds the face number of a family in one style, from the cache, an override file or fontconfig,
// and remembers the answer whatever it is.
std::uint32_t FontShaper::Impl::FaceFor(const std::string& family, bool bold, bool italic) {
    const auto key = std::make_tuple(family, bold, italic);
    if (auto found = byFamily.find(key); found != byFamily.end()) return found->second;
    std::uint32_t number = 0;
    if (auto o = overrides.find(family); o != overrides.end()) {
        // An override file serves all four styles, so bold and italic are synthesised unless the
        // file itself has them.
        number = Load(family, o->second, 0, bold, italic);
    } else {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // fontconfig returns its closest font even when the family is not installed. The name
        // check below turns such a substitute down, so that the next family in the chain gets its
        // turn.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match != nullptr) {
            bool same = false;
            FcChar8* name = nullptr;
            // A font can list several family names; an exact match with one of them is enough.
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
                if (family == reinterpret_cast<const char*>(name)) same = true;
            }
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                // The file name belongs to the match, so the face is loaded before the match is
                // destroyed.
                number = Load(family, reinterpret_cast<const char*>(file), index, bold, italic);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (number == 0 && reported.insert(family).second) {
        Debug::LogError("No font " + family + ": its glyphs are left out (install " + PackageOf(family) + ")");
    }
    byFamily[key] = number;
    return number;
}

std::vector<std::uint32_t> FontShaper::Impl::FacesFor(hb_script_t script, bool bold, bool italic) {
    std::vector<std::uint32_t> out;
    std::vector<std::string> families = ScriptFamilies(script, tag);
    for (const std::string& f : GeneralFamilies()) families.push_back(f);
    for (const std::string& family : families) {
        const std::uint32_t face = FaceFor(family, bold, italic);
        // Devanagari and CJK text names the same family in both lists; without this check the
        // fallback would try a face that has already failed.
        if (face != 0 && std::find(out.begin(), out.end(), face) == out.end()) out.push_back(face);
    }
    return out;
}

// Shapes the code points from begin up to end with the face at position "which" and appends the
// glyphs in logical order. Clusters this face cannot draw go to a recursive call with the next
// face, which ends at the latest when the chain is used up.
void FontShaper::Impl::ShapeRange(const std::u32string& text, std::size_t begin, std::size_t end, bool rtl,
                                  hb_script_t script, float size, const std::vector<std::uint32_t>& order,
                                  std::size_t which, std::vector<Glyph>& out) {
    if (which >= order.size()) {
        // No face draws these: left out, one blank glyph per code point so clusters stay whole.
        for (std::size_t i = begin; i < end; ++i) {
            Glyph g;
            g.cluster = static_cast<std::uint32_t>(i);
            // A space without a glyph is not reported as missing.
            g.notdef = !IsSpace(text[i]);
            out.push_back(g);
        }
        return;
    }
    const Face& face = faces[order[which] - 1];
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed with the range marked inside it: HarfBuzz sees the neighbours, so
    // Arabic letters join across a change of style, and clusters count from the start of the text,
    // not of the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_from_string(tag.c_str(), -1));
    hb_shape(face.font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    const float em = size * face.sizeScale;
    // From font units to text size: at size 40 with 1000 units per em, an advance of 500 becomes
    // 20.
    const float k = em / face.upem;
    std::vector<Glyph> shaped;
    shaped.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Glyph g;
        g.face = order[which];
        g.id = info[i].codepoint;
        g.cluster = info[i].cluster;
        // Glyph 0 is the font's "missing" glyph. Spaces are exempt, so they do not send a piece to
        // the next face.
        g.notdef = info[i].codepoint == 0 && !IsSpace(text[info[i].cluster]);
        g.advance = static_cast<float>(pos[i].x_advance) * k;
        g.xOffset = static_cast<float>(pos[i].x_offset) * k;
        g.yOffset = static_cast<float>(pos[i].y_offset) * k;
        hb_glyph_extents_t ext{};
        if (hb_font_get_glyph_extents(face.font, g.id, &ext)) {
            g.inkX = static_cast<float>(ext.x_bearing) * k;
            g.inkW = static_cast<float>(ext.width) * k;
            // HarfBuzz measures from the top edge down with a negative height: a bearing of 700
            // and a height of -710 give an ink height of 710 and a lower edge at -10 units.
            g.inkH = static_cast<float>(-ext.height) * k;
            g.inkY = static_cast<float>(ext.y_bearing + ext.height) * k;
        }
        g.size = em;
        g.bold = face.syntheticBold;
        g.italic = face.syntheticItalic;
        shaped.push_back(g);
    }
    hb_buffer_destroy(buffer);
    // Logical order, so clusters ascend and a line break can cut between them.
    if (rtl) std::reverse(shaped.begin(), shaped.end());
    for (std::size_t i = 0; i < shaped.size();) {
        if (!shaped[i].notdef) {
            out.push_back(shaped[i++]);
            continue;
        }
        // The clusters that came out as glyph 0, shaped again with the next face.
        std::size_t j = i;
        while (j < shaped.size() && (shaped[j].notdef || shaped[j].cluster == shaped[i].cluster)) ++j;
        const std::size_t from = shaped[i].cluster;
        const std::size_t to = j < shaped.size() ? shaped[j].cluster : end;
        // If clusters 2 and 3 of five failed, the range 2 to 4 is shaped again, with the full text
        // still there as context. The maximum keeps the range from being empty.
        ShapeRange(text, from, std::max(to, from + 1), rtl, script, size, order, which + 1, out);
        i = j;
    }
}

// Joins the runs into one UTF-32 text whose index ties everything together: runs, levels, scripts,
// break points and glyph clusters all refer to it. An empty text gives no lines. The steps depend
// on their order, since shaping needs levels and scripts, and line breaking needs the shaped
// widths.
std::vector<ShapedLine> FontShaper::Impl::ShapeParagraph(const ParagraphRequest& request) {
    std::u32string text;
    std::vector<std::size_t> runOf;
    for (std::size_t r = 0; r < request.runs.size(); ++r) {
        for (char32_t c : request.runs[r].text) {
            // Bad code points are replaced one for one, so an index still matches the position
            // counted through the runs.
            text.push_back(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? U'\uFFFD' : c);
            runOf.push_back(r);
        }
    }
    const std::size_t n = text.size();
    if (n == 0) return {};

    // Bidi levels; the base direction from the first strong character, else the language's.
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 0);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(chars, static_cast<FriBidiStrIndex>(n), types.data());
    fribidi_get_bracket_types(chars, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
    FriBidiParType base = RightToLeftLanguage(tag) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Digits and punctuation are not strong, so "12" followed by a Hebrew word makes a
    // right-to-left paragraph even when the language is English.
    for (FriBidiCharType t : types) {
        if (t == FRIBIDI_TYPE_LTR) { base = FRIBIDI_PAR_LTR; break; }
        if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) { base = FRIBIDI_PAR_RTL; break; }
    }
    // The result 0 means failure; the text is then treated as left-to-right throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n), &base,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
    }
    const bool rtlParagraph = base == FRIBIDI_PAR_RTL;

    // Scripts; common and inherited characters join their neighbours.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(n);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < n; ++i) {
        hb_script_t s = hb_unicode_script(unicode, text[i]);
        // A space or comma after Thai text becomes Thai and so does not split the run. Characters
        // before the first real script stay invalid until the backward pass.
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) s = last;
        scripts[i] = s;
        if (s != HB_SCRIPT_INVALID) last = s;
    }
    // Filling from the end gives leading characters the script that follows them: an opening
    // bracket before a Thai word becomes Thai. Text with no script of its own, such as "123",
    // becomes Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    for (std::size_t i = n; i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_INVALID) scripts[i] = next;
        next = scripts[i];
    }

    // Runs by level, script and style (not colour), each shaped.
    std::vector<Glyph> glyphs;
    for (std::size_t begin = 0; begin < n;) {
        const TextRun& style = request.runs[runOf[begin]];
        std::size_t end = begin + 1;
        // A change of colour does not end a piece, so joined letters and ligatures survive it;
        // each glyph looks its colour up later through its cluster.
        while (end < n && levels[end] == levels[begin] && scripts[end] == scripts[begin]) {
            const TextRun& s = request.runs[runOf[end]];
            if (s.size != style.size || s.bold != style.bold || s.italic != style.italic) break;
            ++end;
        }
        const std::vector<std::uint32_t> order = FacesFor(scripts[begin], style.bold, style.italic);
        // Odd levels run right to left, even levels left to right.
        ShapeRange(text, begin, end, (levels[begin] & 1) != 0, scripts[begin], static_cast<float>(style.size), order,
                   0, glyphs);
        begin = end;
    }

    // Where a line may start: after spaces, between CJK characters (Japanese rules), at Thai word boundaries.
    std::vector<bool> breakBefore(n + 1, false);
    for (std::size_t i = 1; i < n; ++i) {
        const char32_t a = text[i - 1], b = text[i];
        // The break falls before the first non-space, so a group of spaces stays with the word
        // ahead of it.
        if ((IsSpace(a) && !IsSpace(b)) || a == 0x200B) breakBefore[i] = true;
        // One CJK neighbour is enough, so a line may also break between a Latin word and a kanji.
        if ((IsCjk(a) || IsCjk(b)) && !NoBreakBefore(b) && !NoBreakAfter(a) && !IsSpace(b)) breakBefore[i] = true;
    }
    for (std::size_t i = 0; i < n;) {
        if (!IsThai(text[i])) { ++i; continue; }
        std::size_t j = i;
        // libthai reads zero-terminated TIS-620, one byte per code point, so its offsets fit the
        // text directly: offset 3 in a stretch starting at index 10 marks a break before index 13.
        std::vector<thchar_t> tis;
        while (j < n && IsThai(text[j])) tis.push_back(th_uni2tis(static_cast<thwchar_t>(text[j++])));
        tis.push_back(0);
        // Without the word breaker, a Thai stretch gets no break points inside it.
        if (thai != nullptr) {
            std::vector<int> at(tis.size());
            const int found = th_brk_find_breaks(thai, tis.data(), at.data(), at.size());
            for (int k = 0; k < found; ++k) {
                if (at[k] > 0 && i + at[k] < j) breakBefore[i + at[k]] = true;
            }
        }
        i = j;
    }

    // Clusters in logical order with their widths.
    struct Cluster {
        std::size_t first = 0, last = 0;  // glyph range
        std::uint32_t start = 0;
        float width = 0;
    };
    // A cluster is the smallest unit a line break can move, for example a ligature or a letter
    // with its marks. Comparing with the previous glyph is enough, because ShapeRange delivers
    // clusters in logical order.
    std::vector<Cluster> clusters;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        if (clusters.empty() || glyphs[g].cluster != clusters.back().start) {
            clusters.push_back({g, g, glyphs[g].cluster, 0.0f});
        }
        clusters.back().last = g + 1;
        clusters.back().width += glyphs[g].advance;
    }
    // A cluster reaches to the start of the next one: a ligature at 4 followed by a cluster at 6
    // covers indexes 4 and 5. The last one reaches to the end of the text.
    auto clusterEnd = [&](std::size_t c) { return c + 1 < clusters.size() ? clusters[c + 1].start : n; };

    // Greedy lines; a space that overflows stays at its line's end.
    std::vector<std::pair<std::size_t, std::size_t>> lineClusters;
    // A width of zero or less turns wrapping off and gives a single line.
    const bool wrap = request.wrapWidth > 0.0f;
    std::size_t lineStart = 0;
    float width = 0;
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        const bool space = IsSpace(text[clusters[c].start]);
        // Requiring c > lineStart leaves at least one cluster on each line, however narrow the
        // box. The small tolerance absorbs rounding, so a text wrapped at exactly its own measured
        // width stays on one line.
        if (wrap && !space && c > lineStart && width + clusters[c].width > request.wrapWidth + 1e-3f) {
            std::size_t cut = c;
            // Looks back for the nearest permitted break; if the line has none, it is cut right
            // here, inside the word.
            for (std::size_t k = c; k > lineStart; --k) {
                if (breakBefore[clusters[k].start]) { cut = k; break; }
            }
            lineClusters.emplace_back(lineStart, cut);
            lineStart = cut;
            width = 0;
            // Clusters moved to the new line have to be counted again. With "aaa bbb", 10 per
            // character and a wrap width of 50, the second b overflows, the cut falls before the
            // first b, and the new line starts with width 10.
            for (std::size_t k = cut; k < c; ++k) width += clusters[k].width;
        }
        width += clusters[c].width;
    }
    lineClusters.emplace_back(lineStart, clusters.size());

    std::vector<ShapedLine> lines;
    for (auto [from, to] : lineClusters) {
        ShapedLine line;
        line.rightToLeft = rtlParagraph;
        // Trailing spaces take no room and sit at the paragraph's level.
        std::size_t kept = to;
        while (kept > from && IsSpace(text[clusters[kept - 1].start])) --kept;
        struct Placed {
            Glyph glyph;
            int level;
        };
        std::vector<Placed> placed;
        for (std::size_t c = from; c < to; ++c) {
            for (std::size_t g = clusters[c].first; g < clusters[c].last; ++g) {
                Placed p{glyphs[g], c < kept ? levels[glyphs[g].cluster] : (rtlParagraph ? 1 : 0)};
                // Trailing spaces stay in the line, so their characters keep a glyph, but they add
                // nothing to its width.
                if (c >= kept) p.glyph.advance = 0;
                placed.push_back(p);
            }
        }
        // Visual order: reverse every run at or above each level, from the highest down to the lowest odd one.
        int maxLevel = 0, minOdd = 1000;
        for (const Placed& p : placed) {
            maxLevel = std::max(maxLevel, p.level);
            if (p.level & 1) minOdd = std::min(minOdd, p.level);
        }
        // For glyphs A B C D E with levels 0 1 1 2 2, level 2 gives A B C E D and level 1 then
        // gives A D E C B, so the inner left-to-right part reads forwards again. Without an odd
        // level minOdd stays at 1000 and nothing moves.
        for (int level = maxLevel; level >= minOdd && level > 0; --level) {
            for (std::size_t i = 0; i < placed.size();) {
                if (placed[i].level < level) { ++i; continue; }
                std::size_t j = i;
                while (j < placed.size() && placed[j].level >= level) ++j;
                std::reverse(placed.begin() + static_cast<std::ptrdiff_t>(i), placed.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
        float pen = 0;
        float lineSize = 0;
        for (const Placed& p : placed) {
            const Glyph& g = p.glyph;
            ShapedGlyph out;
            out.face = g.face;
            out.glyph = g.id;
            out.clusterBegin = g.cluster;
            out.clusterEnd = static_cast<std::uint32_t>(n);
            for (std::size_t c = from; c < to; ++c) {
                if (clusters[c].start == g.cluster) out.clusterEnd = static_cast<std::uint32_t>(clusterEnd(c));
            }
            out.penX = pen;
            out.xOffset = g.xOffset;
            out.yOffset = g.yOffset;
            out.advance = g.advance;
            // Glyphs without ink, such as spaces, are handed out with face 0, which Rasterise
            // turns down; their advance is kept.
            if (g.face != 0 && g.inkW > 0 && g.inkH > 0) {
                out.inkX = g.inkX;
                out.inkY = g.inkY;
                out.inkWidth = g.inkW;
                out.inkHeight = g.inkH;
            } else {
                out.face = 0;
            }
            out.size = g.size;
            out.missing = g.notdef;
            out.syntheticBold = g.bold;
            out.syntheticItalic = g.italic;
            out.color = request.runs[runOf[g.cluster]].color;
            pen += g.advance;
            // The nominal text size is used, not the reduced size of a tall face, so that such a
            // face does not lower the line.
            const float em = static_cast<float>(request.runs[runOf[g.cluster]].size);
            lineSize = std::max(lineSize, em);
            if (g.face != 0) {
                // The line box from the face's own ascent and descent, scaled to the text's line height.
                const Face& f = faces[g.face - 1];
                // Ascent and descent of one face together come to 1.2 times the text size: 1.0 and
                // 0.5 em at size 40 give a factor of 32, hence 32 + 16 = 48. The maxima are taken
                // separately, so a line of mixed faces can be taller.
                const float k = 1.2f * em / std::max(f.ascent + f.descent, 1e-3f);
                line.ascent = std::max(line.ascent, f.ascent * k);
                line.descent = std::max(line.descent, f.descent * k);
            }
            line.glyphs.push_back(out);
        }
        line.width = pen;
        // No face contributed to this line, so the same total of 1.2 is made from the size alone:
        // 40 gives 40 + 8.
        if (line.ascent + line.descent <= 0.0f) {
            line.ascent = lineSize;
            line.descent = lineSize * 0.2f;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Neither library is required to start: without FreeType, Shape returns no lines, and without the
// Thai breaker only the word boundaries are lost.
FontShaper::FontShaper(std::string language) : impl_(std::make_unique<Impl>()) {
    impl_->tag = LanguageTag(language);
    if (FT_Init_FreeType(&impl_->ft) != 0) impl_->ft = nullptr;
    impl_->thai = th_brk_new(nullptr);
    ++LiveShapers();
}

// The FreeType faces are released before their library, because FT_Done_FreeType destroys the
// faces still open and they would then be released twice.
FontShaper::~FontShaper() {
    for (Face& f : impl_->faces) {
        hb_font_destroy(f.font);
        hb_face_destroy(f.hbFace);
        hb_blob_destroy(f.blob);
        FT_Done_Face(f.ft);
    }
    if (impl_->thai != nullptr) th_brk_delete(impl_->thai);
    if (impl_->ft != nullptr) FT_Done_FreeType(impl_->ft);
    if (--LiveShapers() == 0) FcFini();
}

std::vector<ShapedLine> FontShaper::Shape(const ParagraphRequest& request) {
    if (impl_->ft == nullptr) return {};
    // A text's own language overrides the device's; the cache keeps them apart.
    const std::string tag = request.language.empty() ? impl_->tag : LanguageTag(request.language);
    // The key holds what the result depends on, colours included, because the cached glyphs carry
    // them. Separator characters keep neighbouring fields and runs apart.
    std::string key = tag + '\x1f' + std::to_string(request.wrapWidth) + '\x1f' + std::to_string(request.lineSpacing);
    for (const TextRun& r : request.runs) {
        key += std::to_string(r.size) + (r.bold ? "b" : "") + (r.italic ? "i" : "") + std::to_string(r.color.r) + std::to_string(r.color.g) + std::to_string(r.color.b) +
               std::to_string(r.color.a);
        for (char32_t c : r.text) key.append(reinterpret_cast<const char*>(&c), sizeof c);
        key += '\x1e';
    }
    if (auto found = impl_->cache.find(key); found != impl_->cache.end()) {
        // Moves the entry to the most recently used end without copying it; the iterator stored in
        // the map stays valid.
        impl_->recent.splice(impl_->recent.end(), impl_->recent, found->second);
        return found->second->second;
    }
    const std::string saved = impl_->tag;
    // ShapeParagraph reads the tag for the base direction, the choice of faces and HarfBuzz's
    // language, so the request's own is put in place for this one call.
    impl_->tag = tag;
    std::vector<ShapedLine> lines = impl_->ShapeParagraph(request);
    impl_->tag = saved;
    impl_->recent.emplace_back(key, lines);
    impl_->cache[key] = std::prev(impl_->recent.end());
    // The key is stored in the list as well, so the oldest entry can name its map entry; that one
    // has to be erased before the list entry goes.
    if (impl_->recent.size() > kParagraphCacheSize) {
        impl_->cache.erase(impl_->recent.front().first);
        impl_->recent.pop_front();
    }
    return lines;
}

// Draws one glyph as 8-bit coverage. The result is empty for an unknown face, a size below 1, a
// FreeType failure or a glyph without ink.
std::optional<GlyphBitmap> FontShaper::Rasterise(const GlyphRef& glyph, int pixelSize) {
    if (glyph.face == 0 || glyph.face > impl_->faces.size() || pixelSize < 1) return std::nullopt;
    const Face& face = impl_->faces[glyph.face - 1];
    if (FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(std::min(pixelSize, 1024))) != 0) return std::nullopt;
    // Outlines are needed for the synthetic styles below, and leaving out hinting keeps the shapes
    // in step with the unhinted advances from HarfBuzz.
    if (FT_Load_Glyph(face.ft, glyph.id, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return std::nullopt;
    FT_GlyphSlot slot = face.ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength is in 64ths of a pixel: at 24 pixels it is 64, which is one whole pixel.
        if (glyph.syntheticBold) FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 24);
        if (glyph.syntheticItalic) {
            // A 16.16 fixed-point matrix: 0x366A is about 0.21, so a point 100 above the baseline
            // moves about 21 to the right, a slant of some 12 degrees.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return std::nullopt;
    GlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // FreeType's rows may be padded to a longer pitch, so they are copied one by one into a
        // tightly packed array.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy_n(row, out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

std::string FontShaper::FacePath(std::uint32_t face) const {
    return face == 0 || face > impl_->faces.size() ? std::string() : impl_->faces[face - 1].path;
}
std::string FontShaper::FaceFamily(std::uint32_t face) const {
    return face == 0 || face > impl_->faces.size() ? std::string() : impl_->faces[face - 1].family;
}
// Has to be called before the family is first used: FaceFor answers from its cache of found faces
// before it looks at the overrides.
void FontShaper::OverrideFaceFile(const std::string& family, const std::string& path) {
    impl_->overrides[family] = path;
}

}  // namespace engine::desktop
