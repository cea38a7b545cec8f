# The fonts come from Debian packages; they are turned into arrays here and linked in.

set(font_dir ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${font_dir})

find_path(ZUV_CONSOLE_FONTS Uni2-VGA14.psf.gz PATH_SUFFIXES share/consolefonts REQUIRED
          DOC "The fonts of the package console-setup-linux")
add_executable(make_bitmap_fonts tools/make_bitmap_fonts.cpp)
add_custom_command(
    OUTPUT ${font_dir}/bitmap_fonts.cpp
    COMMAND gzip -dc ${ZUV_CONSOLE_FONTS}/Uni2-VGA14.psf.gz > text.psf
    COMMAND gzip -dc ${ZUV_CONSOLE_FONTS}/Uni2-VGA8.psf.gz > graphics.psf
    COMMAND make_bitmap_fonts text.psf graphics.psf bitmap_fonts.cpp
    DEPENDS make_bitmap_fonts
    WORKING_DIRECTORY ${font_dir})
target_sources(platform PRIVATE ${font_dir}/bitmap_fonts.cpp)

find_path(ZUV_HERSHEY_FONTS rowmant.jhf PATH_SUFFIXES share/hershey-fonts REQUIRED
          DOC "The fonts of the package hershey-fonts-data")
add_executable(make_stroked_fonts tools/make_stroked_fonts.cpp)
add_custom_command(
    OUTPUT ${font_dir}/stroked_fonts.cpp
    COMMAND make_stroked_fonts stroked_fonts.cpp
            kSansSerifStrokes ${ZUV_HERSHEY_FONTS}/futural.jhf
            kTriplexStrokes ${ZUV_HERSHEY_FONTS}/rowmant.jhf
            kGothicStrokes ${ZUV_HERSHEY_FONTS}/gothiceng.jhf
            kSmallStrokes ${ZUV_HERSHEY_FONTS}/rowmans.jhf
    DEPENDS make_stroked_fonts
    WORKING_DIRECTORY ${font_dir})
target_sources(platform PRIVATE ${font_dir}/stroked_fonts.cpp)
