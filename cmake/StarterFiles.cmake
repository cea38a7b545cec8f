# The programs never create their data files, so the build makes a first set from data/.

set(ZUV_STARTER_DIR ${PROJECT_BINARY_DIR}/starter)
file(MAKE_DIRECTORY ${ZUV_STARTER_DIR})
file(TOUCH ${ZUV_STARTER_DIR}/LPT1)

# The operator's guide gives the access code of this build. Its text names the default, so that it
# reads right where it is published as well.
set(guide ${PROJECT_SOURCE_DIR}/data/ZUV.DOC)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guide})
file(READ ${guide} guide_text)
set(access_line "The access code is [0-9]+\\.")
if(NOT guide_text MATCHES "${access_line}")
    message(FATAL_ERROR "${guide} no longer says what the access code is.")
endif()
string(REGEX REPLACE "${access_line}" "The access code is ${ZUV_ACCESS_CODE}." guide_text
                     "${guide_text}")
file(CONFIGURE OUTPUT ${ZUV_STARTER_DIR}/ZUV.DOC CONTENT "${guide_text}" @ONLY)

# The tool takes only the two programs' record code, so that it need not wait for the rest of them.
add_executable(make_starter_files tools/make_starter_files.cpp tools/data_text.cpp
               planner/database/member.cpp tracker/setup.cpp)
target_link_libraries(make_starter_files PRIVATE core)

file(GLOB starter_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.txt)
set(starter_files ZUV0.DAT ZUV1.DAT ZUV2.DAT ZUVQUOR.DAT)
list(TRANSFORM starter_files PREPEND ${ZUV_STARTER_DIR}/)
add_custom_command(
    OUTPUT ${starter_files}
    COMMAND make_starter_files ${PROJECT_SOURCE_DIR}/data ${ZUV_STARTER_DIR}
    DEPENDS make_starter_files ${starter_texts})
add_custom_target(starter_files ALL DEPENDS ${starter_files})

install(DIRECTORY ${ZUV_STARTER_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/zuv)
