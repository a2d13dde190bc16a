<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="179"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="241"/>
        <source>服务未连接</source>
        <translation>The service is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="247"/>
        <source>注册服务失败</source>
        <translation>Registering with the service failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="276"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="280"/>
        <source>未找到设备</source>
        <translation>No device was found</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="300"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="47"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="48"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="49"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="89"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
<context>
    <name>SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="154"/>
        <source>参数无效</source>
        <translation>Invalid parameters</translation>
    </message>
</context>
<context>
    <name>SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="155"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="156"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="157"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="208"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="232"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Invalid parameters while reading the EDID: the number of source links is unknown</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="222"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Reading the EDID: the source type is not known</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="272"/>
        <source>读取位深时数据解析错误</source>
        <translation>Reading the splice data: the reply could not be parsed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="317"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="558"/>
        <source>设置当前要操作的源失败</source>
        <translation>Selecting the source to work on failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="345"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="361"/>
        <source>读取EDID错误</source>
        <translation>Reading the EDID failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="397"/>
        <source>数据解析错误</source>
        <translation>The reply could not be parsed</translation>
    </message>
</context>
<context>
    <name>SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="245"/>
        <source>服务退出</source>
        <translation>The service exited</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="268"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="277"/>
        <source>固件升级不可用</source>
        <translation>Firmware upgrade is not available</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="293"/>
        <source>固件升级失败</source>
        <translation>The firmware upgrade failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="152"/>
        <source>设备未连接</source>
        <translation>The device is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="171"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="268"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="284"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="323"/>
        <source>程序版本不匹配</source>
        <translation>The program version does not match</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="203"/>
        <source>读取硬件版本标志失败</source>
        <translation>Failed to read the hardware version flag</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="257"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="312"/>
        <source>协议版本解析失败</source>
        <translation>Failed to read the protocol version</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="262"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="317"/>
        <source>协议版本读取错误</source>
        <translation>The protocol version reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="343"/>
        <source>程序列表为空</source>
        <translation>The program list is empty</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="358"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="376"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="381"/>
        <source>读取程序版本和备注失败</source>
        <translation>The program version and remark reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="370"/>
        <source>解析程序版本和备注失败</source>
        <translation>Failed to read the program version and remark</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="413"/>
        <source>读取颜色参数失败</source>
        <translation>Failed to read the colour parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="441"/>
        <source>读取DVI信号失败</source>
        <translation>Failed to read the DVI signal</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="462"/>
        <source>当前DVI解析错误！</source>
        <translation>Failed to read the current DVI input!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="472"/>
        <source>当前DVI获取失败！</source>
        <translation>The current DVI input reply is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="517"/>
        <source>解析Pryl设备参数失败</source>
        <translation>Failed to read the device parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="523"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="527"/>
        <source>读取Pryl设备参数失败</source>
        <translation>The device parameter reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="655"/>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="656"/>
        <source>1-4网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="657"/>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="658"/>
        <source>1-4网口连接状态获取错误！</source>
        <translation>The link state of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="660"/>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="661"/>
        <source>5-8网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="662"/>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="663"/>
        <source>5-8网口连接状态获取错误！</source>
        <translation>The link state of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="665"/>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="666"/>
        <source>9-16网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="667"/>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="668"/>
        <source>9-16网口状态获取错误！</source>
        <translation>The state of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="679"/>
        <source>1-4网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="680"/>
        <source>1-4网口冗余获取错误！</source>
        <translation>The redundancy of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="681"/>
        <source>5-8网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="682"/>
        <source>5-8网口冗余获取错误！</source>
        <translation>The redundancy of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="683"/>
        <source>9-16网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="684"/>
        <source>9-16网口冗余获取错误！</source>
        <translation>The redundancy of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="698"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="894"/>
        <source>网口个数错误</source>
        <translation>Wrong number of network ports</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="809"/>
        <source>获取热备解析错误！</source>
        <translation>Failed to read the input hot backup!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="817"/>
        <source>获取热备获取错误！</source>
        <translation>The input hot backup reply is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="863"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="880"/>
        <source>读取3D参数失败</source>
        <translation>Failed to read the 3D parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="72"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="959"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="141"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="650"/>
        <source>不支持</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="140"/>
        <source>接收卡不存在</source>
        <translation>No receiving card is connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="144"/>
        <source>硬件备份过程出错</source>
        <translation>The hardware backup failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="149"/>
        <source>硬件备份超时</source>
        <translation>The hardware backup did not finish in time</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="168"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="211"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="235"/>
        <source>文件校验出错</source>
        <translation>The file check failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="203"/>
        <source>发送卡校验值错误</source>
        <translation>Wrong sending-card check value</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="207"/>
        <source>接收卡校验值错误</source>
        <translation>Wrong receiving-card check value</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="216"/>
        <source>备份文件保存失败</source>
        <translation>Failed to save the backup file</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="303"/>
        <source>校验</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="959"/>
        <source>热备设置失败</source>
        <translation>Failed to set the input hot backup</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="315"/>
        <source>显示控制模式无效</source>
        <translation>Invalid display control mode</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="324"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="757"/>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>The current device does not support switching audio on or off</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="366"/>
        <source>设置温度阈值失败</source>
        <translation>Failed to set the temperature threshold</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="368"/>
        <source>设置电压阈值失败</source>
        <translation>Failed to set the voltage threshold</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="380"/>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Failed to set the mirror/flip of ports 1-3</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="382"/>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Failed to set the mirror/flip of ports 4-6</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="389"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="405"/>
        <source>自测试参数无效</source>
        <translation>Invalid self-test parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="418"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="426"/>
        <source>设置拼接所有参数失败</source>
        <translation>Failed to set the splicing parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="442"/>
        <source>副画面参数无效！</source>
        <translation>Invalid sub-picture parameters!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="460"/>
        <source>设置副画面窗体区域失败</source>
        <translation>Failed to set the sub-picture window area</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="462"/>
        <source>设置副画面截取区域失败！</source>
        <translation>Failed to set the sub-picture crop area!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="464"/>
        <source>设置副画面截取开关失败！</source>
        <translation>Failed to set the sub-picture crop switch!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="466"/>
        <source>设置副画面功能开关失败！</source>
        <translation>Failed to set the sub-picture switch!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="470"/>
        <source>设置屏幕截取区域失败！</source>
        <translation>Failed to set the screen crop area!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="472"/>
        <source>设置窗体区域失败</source>
        <translation>Failed to set the window area</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="474"/>
        <source>设置缩放模式失败!</source>
        <translation>Failed to set the scaling mode!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="497"/>
        <source>解析加载模板状态失败</source>
        <translation>Failed to read the preset load state</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="502"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="512"/>
        <source>读取加载模板状态失败</source>
        <translation>The preset did not finish loading</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="548"/>
        <source>设备名称无效</source>
        <translation>Invalid device name</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="554"/>
        <source>设备名称过长</source>
        <translation>The device name is too long (at most 32 characters)</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="632"/>
        <source>服务正在处理其他请求</source>
        <translation>The service is busy with another request</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="673"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
</TS>
