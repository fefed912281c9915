// Saving a picture file: the name from the scene and the local time, a suffix
// when the name is taken, and a temporary file that only becomes the picture
// once it is complete.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>

// "vendrasso-<scene>-<YYYYMMDD-HHMMSS>" with "-<copy>" from copy 2 on, then
// ".<extension>"; into name, at most size bytes with the terminating zero.
void PictureName(char* name, size_t size, int scene, const std::tm& time, int copy,
                 const char* extension);

// Writes the whole content into file; 1, or 0 with errno set.
typedef int (*PictureWriter)(std::FILE* file, void* content);

// Write the picture into folder under the first free name for scene and time;
// 0 with the name chosen in savedName, or the errno value of the failure, after
// which nothing of the picture is left in the folder.
int SavePictureFile(const char* folder, int scene, const std::tm& time, const char* extension,
                    PictureWriter write, void* content, char* savedName, size_t nameSize);
