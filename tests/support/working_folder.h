#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A temporary folder of the test's own, made the working folder for as long
// as this lives (the game reads its pictures from img/ under it), holding a
// copy of a folder of pictures as img/ when one is given; then the former
// working folder is the working folder again, and the temporary one is gone.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& name, const char* pictures = nullptr)
    {
        std::string pattern = testing::TempDir() + name + "-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder like " + pattern);
        folder_ = pattern;
        if (pictures)
            std::filesystem::copy(pictures, folder_ / "img");
        std::filesystem::current_path(folder_);
    }
    ~WorkingFolder()
    {
        std::filesystem::current_path(start_);
        std::filesystem::remove_all(folder_);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path start_ = std::filesystem::current_path(), folder_;
};
