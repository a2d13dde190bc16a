<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="179"/>
        <source>超时</source>
        <translation>Zeitüberschreitung</translation>
    </message>
</context>
<context>
    <name>DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="241"/>
        <source>服务未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="247"/>
        <source>注册服务失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="276"/>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="280"/>
        <source>未找到设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="300"/>
        <source>超时</source>
        <translation>Zeitüberschreitung</translation>
    </message>
</context>
<context>
    <name>IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="47"/>
        <source>回读所有参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="48"/>
        <source>回读主画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="49"/>
        <source>回读副画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="89"/>
        <source>当前版本不支持此操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="154"/>
        <source>参数无效</source>
        <translation>Ungültige Parameter</translation>
    </message>
</context>
<context>
    <name>SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="155"/>
        <source>回读主画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="156"/>
        <source>回读所有参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="157"/>
        <source>回读副画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="208"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="232"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="222"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="272"/>
        <source>读取位深时数据解析错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="317"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="558"/>
        <source>设置当前要操作的源失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="345"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="361"/>
        <source>读取EDID错误</source>
        <translation>Lesen der EDID fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="397"/>
        <source>数据解析错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="245"/>
        <source>服务退出</source>
        <translation>Der Dienst wurde beendet</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="268"/>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="277"/>
        <source>固件升级不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="293"/>
        <source>固件升级失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="152"/>
        <source>设备未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="171"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="268"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="284"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="323"/>
        <source>程序版本不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="203"/>
        <source>读取硬件版本标志失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="257"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="312"/>
        <source>协议版本解析失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="262"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="317"/>
        <source>协议版本读取错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="343"/>
        <source>程序列表为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="358"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="376"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="381"/>
        <source>读取程序版本和备注失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="370"/>
        <source>解析程序版本和备注失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="413"/>
        <source>读取颜色参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="441"/>
        <source>读取DVI信号失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="462"/>
        <source>当前DVI解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="472"/>
        <source>当前DVI获取失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="517"/>
        <source>解析Pryl设备参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="523"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="527"/>
        <source>读取Pryl设备参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="655"/>
        <source>1-4网口主从状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="656"/>
        <source>1-4网口主从状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="657"/>
        <source>1-4网口连接状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="658"/>
        <source>1-4网口连接状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="660"/>
        <source>5-8网口主从状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="661"/>
        <source>5-8网口主从状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="662"/>
        <source>5-8网口连接状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="663"/>
        <source>5-8网口连接状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="665"/>
        <source>9-16网口主从状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="666"/>
        <source>9-16网口主从状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="667"/>
        <source>9-16网口连接状态解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="668"/>
        <source>9-16网口状态获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="679"/>
        <source>1-4网口冗余解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="680"/>
        <source>1-4网口冗余获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="681"/>
        <source>5-8网口冗余解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="682"/>
        <source>5-8网口冗余获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="683"/>
        <source>9-16网口冗余解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="684"/>
        <source>9-16网口冗余获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="698"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="894"/>
        <source>网口个数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="809"/>
        <source>获取热备解析错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="817"/>
        <source>获取热备获取错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="863"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="880"/>
        <source>读取3D参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="72"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="959"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="141"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="650"/>
        <source>不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="140"/>
        <source>接收卡不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="144"/>
        <source>硬件备份过程出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="149"/>
        <source>硬件备份超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="168"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="211"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="235"/>
        <source>文件校验出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="203"/>
        <source>发送卡校验值错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="207"/>
        <source>接收卡校验值错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="216"/>
        <source>备份文件保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="303"/>
        <source>校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="959"/>
        <source>热备设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="315"/>
        <source>显示控制模式无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="324"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="757"/>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="366"/>
        <source>设置温度阈值失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="368"/>
        <source>设置电压阈值失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="380"/>
        <source>设置1-3网口镜像翻转失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="382"/>
        <source>设置4-6网口镜像翻转失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="389"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="405"/>
        <source>自测试参数无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="418"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="426"/>
        <source>设置拼接所有参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="442"/>
        <source>副画面参数无效！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="460"/>
        <source>设置副画面窗体区域失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="462"/>
        <source>设置副画面截取区域失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="464"/>
        <source>设置副画面截取开关失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="466"/>
        <source>设置副画面功能开关失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="470"/>
        <source>设置屏幕截取区域失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="472"/>
        <source>设置窗体区域失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="474"/>
        <source>设置缩放模式失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="497"/>
        <source>解析加载模板状态失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="502"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="512"/>
        <source>读取加载模板状态失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="548"/>
        <source>设备名称无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="554"/>
        <source>设备名称过长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="632"/>
        <source>服务正在处理其他请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="673"/>
        <source>当前版本不支持此操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
