#include "platform/system_fonts.h"
#include "platform/helper_threads.h"

#include <QFile>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace platform {
namespace {

// The whole-file checksum a TrueType font carries in its head table, read from the file without
// mapping it; 0 when it cannot be read.
uint32_t fileChecksum(const char *path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    const auto readAt = [&file]<size_t N>(std::array<unsigned char, N> &into, size_t length, qint64 at) {
        return length <= N && file.seek(at) &&
               file.read(reinterpret_cast<char *>(into.data()), qint64(length)) == qint64(length);
    };
    const auto big16 = [](const unsigned char *p) { return uint32_t(p[0]) << 8 | p[1]; };
    const auto big32 = [](const unsigned char *p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    };
    constexpr uint32_t kMaxTables = 256;
    uint32_t checksum = 0;
    std::array<unsigned char, 12> header;
    if (readAt(header, header.size(), 0)) {
        const uint32_t tables = std::min<uint32_t>(big16(header.data() + 4), kMaxTables);
        std::array<unsigned char, 16 * kMaxTables> directory;
        if (readAt(directory, 16 * tables, 12)) {
            for (uint32_t i = 0; i < tables; ++i) {
                const unsigned char *record = directory.data() + 16 * i;
                std::array<unsigned char, 4> value;
                if (std::memcmp(record, "head", 4) == 0 && readAt(value, value.size(), qint64(big32(record + 8)) + 8)) {
                    checksum = big32(value.data());
                    break;
                }
            }
        }
    }
    return checksum;
}

// Fontconfig's configuration, read on a thread of its own while the application object is made;
// the first question waits for it (the font database then uses what was read). Joined at exit
// when nothing asked.
class FontConfiguration : public theme::SystemFonts
{
public:
    FontConfiguration()
        : m_reader([] {
            runBehindOtherThreads();
            FcInit();
        })
    {
    }
    ~FontConfiguration() override { waitUntilRead(); }

    QStringList files(const QString &family) override
    {
        waitUntilRead();
        QStringList files;
        const QByteArray name = family.toUtf8();
        FcPattern *pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
        FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet *set = FcFontList(nullptr, pattern, objects);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8 *path = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
                files << QString::fromUtf8(reinterpret_cast<const char *>(path));
        }
        if (set)
            FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return files;
    }

    bool isFontFile(const QString &path, int64_t size, uint32_t checksum) override
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat info{};
        return ::stat(name.constData(), &info) == 0 && info.st_size == size && fileChecksum(name.constData()) == checksum;
    }

private:
    void waitUntilRead()
    {
        if (m_reader.joinable())
            m_reader.join();
    }

    std::thread m_reader;
};

} // namespace

theme::SystemFonts &systemFonts()
{
    static FontConfiguration fonts;
    return fonts;
}

void chooseFontEngine() {}

void keepOwnFontsFromNativeDialogs()
{
    // GTK draws with Pango on fontconfig's current configuration, where Qt lists the faces the
    // program registered from memory: Pango cannot open those and draws every letter as a box,
    // and a bundled face would stand in for the system's own. Pango's font map takes a
    // configuration of the system's fonts alone. Pango is there only once GTK was loaded.
    static bool done = false;
    if (done)
        return;
    void *cairoLibrary = dlopen("libpangocairo-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    void *fontconfigLibrary = dlopen("libpangoft2-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (cairoLibrary && fontconfigLibrary) {
        using DefaultMap = void *(*)();
        using SetConfig = void (*)(void *, FcConfig *);
        auto defaultMap = reinterpret_cast<DefaultMap>(dlsym(cairoLibrary, "pango_cairo_font_map_get_default"));
        auto setConfig = reinterpret_cast<SetConfig>(dlsym(fontconfigLibrary, "pango_fc_font_map_set_config"));
        if (defaultMap && setConfig) {
            if (FcConfig *system = FcInitLoadConfigAndFonts()) {
                // The default map of a fontconfig system is a fontconfig map; it keeps a
                // reference of its own.
                if (void *map = defaultMap())
                    setConfig(map, system);
                FcConfigDestroy(system);
            }
            done = true;
        }
    }
    for (void *library : {cairoLibrary, fontconfigLibrary})
        if (library)
            dlclose(library);
}

} // namespace platform
