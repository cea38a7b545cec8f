# The programs never create their data files, so the build makes a first set from data/.

set(ZUV_STARTER_DIR ${PROJECT_BINARY_DIR}/starter)
file(MAKE_DIRECTORY ${ZUV_STARTER_DIR})
file(TOUCH ${ZUV_STARTER_DIR}/LPT1)
install(DIRECTORY ${ZUV_STARTER_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/zuv)
