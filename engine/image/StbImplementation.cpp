// The one translation unit that compiles the stb picture coders. Only PNG and JPEG are built in:
// nothing else arrives from the network or the photo picker, and every extra decoder is more code
// that untrusted bytes can reach. The size limit is Picture's, checked on the header before decoding.

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
