// A test folder whose disk a test can make full. Where the process may mount one (as
// root), a small tmpfs is mounted on the folder and fill() takes the room left; elsewhere
// fill() limits the size of every file the process writes to nothing (RLIMIT_FSIZE, with
// SIGXFSZ ignored), which refuses each write as a full disk does. A test writes the old
// files first, then fills the disk; fill() false means neither way works (the test skips).
// The destructor gives the room back, unmounts and removes the folder.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "win/test_folder.h"

class FullDiskFolder {
public:
    FullDiskFolder() : m_disk(m_folder.native() + "/disk") {
        std::filesystem::create_directory(m_disk);
        m_mounted = ::mount("tmpfs", m_disk.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~FullDiskFolder() {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_before);
            std::signal(SIGXFSZ, m_oldHandler);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_disk, ignored);
        if (m_mounted) ::umount2(m_disk.c_str(), MNT_DETACH);
    }
    FullDiskFolder(const FullDiskFolder&) = delete;
    FullDiskFolder& operator=(const FullDiskFolder&) = delete;

    const std::string& native() const { return m_disk; }
    std::wstring path(const std::wstring& relative = L"") const {
        const std::wstring base = winPathFromNative(m_disk);
        return relative.empty() ? base : base + L"\\" + relative;
    }
    const char* way() const { return m_mounted ? "a full tmpfs" : "a file size limit of nothing"; }

    bool fill() {
        if (m_mounted) {
            FILE* filler = std::fopen((m_disk + "/.filler").c_str(), "wb");
            if (!filler) return false;
            const std::string block(4096, 'f');
            while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
            }
            std::fclose(filler);
            return true;
        }
        if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0) return false;
        rlimit none = m_before;
        none.rlim_cur = 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_limited = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        if (!m_limited) std::signal(SIGXFSZ, m_oldHandler);
        return m_limited;
    }

private:
    TestFolder m_folder;
    std::string m_disk;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_before{};
    void (*m_oldHandler)(int) = SIG_DFL;
};
