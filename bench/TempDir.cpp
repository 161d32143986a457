/*
 * Makes one uniquely named folder on the first request and hands out its path from then on. A
 * static object owns it, so its destructor empties and removes the folder at normal program exit.
 */
#include "TempDir.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

namespace bench {

namespace {

class Folder {
public:
    Folder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                              "/tivolen-units-bench-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable copy ending in NUL.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) != nullptr)
            m_path = name.data();
    }
    ~Folder() {
        if (m_path.empty())
            return;
        // Only the plain files this program put there.
        if (DIR* dir = opendir(m_path.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string file = entry->d_name;
                if (file != "." && file != "..")
                    unlink((m_path + "/" + file).c_str());
            }
            closedir(dir);
        }
        // Succeeds only on an empty folder; a subfolder, which unlink does not remove, would keep
        // it in place.
        rmdir(m_path.c_str());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace

const std::string& TempDir() {
    static const Folder folder;
    return folder.Path();
}

}  // namespace bench
