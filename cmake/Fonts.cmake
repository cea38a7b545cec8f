# The fonts come from Debian packages; they are turned into arrays here and linked in.

set(font_dir ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${font_dir})

find_path(ZUV_CONSOLE_FONTS Uni2-VGA14.psf.gz PATH_SUFFIXES share/consolefonts REQUIRED
          DOC "The fonts of the package console-setup-linux")
add_executable(make_bitmap_font tools/make_bitmap_font.cpp)

# The Uni2 fonts have all the letters, but show double lines as single ones and triangles as
# arrows; those glyphs come from a font with the full set of line characters.
function(zuv_bitmap_font name lines letters)
    add_custom_command(
        OUTPUT ${font_dir}/${name}.cpp
        COMMAND gzip -dc ${ZUV_CONSOLE_FONTS}/${lines}.psf.gz > ${lines}.psf
        COMMAND gzip -dc ${ZUV_CONSOLE_FONTS}/${letters}.psf.gz > ${letters}.psf
        COMMAND make_bitmap_font ${name} ${name}.cpp ${lines}.psf ${letters}.psf
        DEPENDS make_bitmap_font
        WORKING_DIRECTORY ${font_dir})
    target_sources(platform PRIVATE ${font_dir}/${name}.cpp)
endfunction()

zuv_bitmap_font(kTextFont FullGreek-VGA14 Uni2-VGA14)
zuv_bitmap_font(kGraphicsFont FullCyrSlav-VGA8 Uni2-VGA8)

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
