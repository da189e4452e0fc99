/*
 * Gives one test a folder of its own under the test framework's temporary folder. The folder is
 * named from the suite, the test and the object's address, so that two folders in one test differ.
 * The constructor clears anything left under that name and creates the folder, and the destructor
 * removes it without throwing. Copying is deleted so that only one object owns a folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A folder of its own for one test, removed when the test ends.
class TempFolder {
public:
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(testing::TempDir()) /
                ("qex_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    // Writes raw bytes, as a file from elsewhere would hold them.
    std::string WriteBytes(const std::string& name, const std::string& bytes) const {
        const std::string file = File(name);
        // Binary mode writes the bytes without translation; the stream closes at the end of the
        // statement, so the file is complete when its name is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static std::string ReadBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};
