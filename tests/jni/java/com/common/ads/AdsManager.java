package com.common.ads;

import com.pavolia.Journal;

/** Stands in for the SDK's ads manager. */
public class AdsManager {
    public static AdsManager instance = new AdsManager();

    public void setGameObjName(String name) { Journal.note("ads.setGameObjName", name); }
    public String getAdid(int adType) { Journal.note("ads.getAdid", adType); return "id-" + adType; }
    public String getTestDeviceid() { Journal.note("ads.getTestDeviceid"); return "device"; }
    public String getMetaString(String key) { Journal.note("ads.getMetaString", key); return key.toUpperCase(); }
}
