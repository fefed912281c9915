// Saving a picture file: the name from the scene and the local time, a suffix
// when the name is taken, and a temporary file that only becomes the picture
// once it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

// "vendrasso-<scene>-<YYYYMMDD-HHMMSS>" with "-<copy>" from copy 2 on, then
// ".<extension>"; into name, at most size bytes with the terminating zero.
void PictureName(char* name, size_t size, int scene, const std::tm& time, int copy,
                 const char* extension);

// The kind of a picture file: its name's extension and its MIME type.
struct PictureType {
    const char* extension;
    const char* mime;
};
constexpr PictureType PngFile = {"png", "image/png"};
constexpr PictureType SvgFile = {"svg", "image/svg+xml"};

// Writes the whole content into file; 1, or 0 with errno set.
typedef int (*PictureWriter)(std::FILE* file, void* content);

// Write the picture into folder under the first free name for scene and time;
// 0 with the name chosen in savedName, or the errno value of the failure, after
// which nothing of the picture is left in the folder.
int SavePictureFile(const char* folder, int scene, const std::tm& time, const PictureType& type,
                    PictureWriter write, void* content, char* savedName, size_t nameSize);

// The same file kept open across many frames (one such save at a time; while
// it is open, SavePictureFile refuses with EBUSY, as the system has one file of
// a save). Reserve it in folder for at most largestSize bytes: the stream to
// append to, or null with errno set (EFBIG, before anything is made, when the
// system cannot hold that many; EBUSY when one is open already).
std::FILE* OpenPictureFile(const char* folder, uint64_t largestSize);
// Name the complete file as SavePictureFile does and close it: 0 with the name
// in savedName, or the errno value, after which nothing of it is left.
int CommitPictureFile(const char* folder, int scene, const std::tm& time, const PictureType& type,
                      char* savedName, size_t nameSize);
// Close the file, leaving nothing of it; nothing when none is open.
void AbortPictureFile();
