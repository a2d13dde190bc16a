# Sources compiled on their own in a unity build (see tessmate_apply_unity_exclusions):
# each shares a name with another source of its target in an anonymous
# namespace or at file scope. Renaming the helper takes a file off the list.
set(TESSMATE_UNITY_EXCLUDE
  app/editor/SceneView.cpp
  app/editor/ScreenSceneAdd.cpp
  app/editor/ScreenSceneChains.cpp
  app/editor/ScreenSceneClipboard.cpp
  app/editor/ScreenSceneDevice.cpp
  app/editor/ScreenSceneFile.cpp
  app/editor/ScreenSceneMove.cpp
  # The gateway's headers declare the port link enum of the monitor's model,
  # the area's port-state readers the link library's one.
  app/hotbackup/HotBackupWriteJob.cpp
  app/mainwindow/EditToolWidget.cpp
  app/mainwindow/ProjectToolWidget.cpp
  app/multibatch/CorrectionPreprocessingAccessor.cpp
  app/multibatch/MultiBatchLxyFile.cpp
  app/multibatch/calibmath/CoefMatrixOps.cpp
  app/panels/CabinetPropertyFrameSections.cpp
  app/panels/CalcBandFrame.cpp
  app/panels/PhaseLockedFrame.cpp
  app/screensend/DeviceRefreshRun.cpp
  libs/fwloader/LoadProgramAccessorSequence.cpp
  libs/hwbridge/OldSoftspaceOper.cpp
  libs/hwbridge/OldSoftspaceOperBackUp.cpp
  libs/linkclient/PackageRequestReadData.cpp
  libs/linkclient/PackageRequestReadFile.cpp
  libs/linkclient/PackageRequestReadMemData.cpp
  libs/linkclient/PackageRequestWrite.cpp
  libs/linkclient/PackageRequestWriteData.cpp
  libs/linkclient/PackageRequestWriteFile.cpp
  libs/linkclient/PackageRequestWriteMemData.cpp
  libs/linkclient/SendCardAccessorVideo.cpp
  libs/linkclient/TGProtocolParserPortLayout.cpp
  libs/linkclient/TGProtocolParserProcessorInput.cpp
  libs/linkclient/TGProtocolParserProcessorScaling.cpp
  libs/linkclient/TGProtocolParserRedundancy.cpp
  libs/linkclient/TGProtocolParserScannerParameters.cpp
  libs/linkclient/TGProtocolParserScreenConfig.cpp
  libs/linkclient/TGProtocolParserSenderInput.cpp
  libs/linkclient/TGProtocolParserSenderPicture.cpp
  libs/linkclient/TGProtocolParserVideoControl.cpp
  libs/linkclient/TGProtocolParserVideoWindow.cpp
  libs/serializer/Serializer.cpp
  platform/winmsg/MessageHub.cpp
)
